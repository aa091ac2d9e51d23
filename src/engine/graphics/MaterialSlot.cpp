/*
 * Resolves a mesh's material in layers, a private copy over a replacement over the model's own,
 * and opens it to content through codecs. Reading a node replaces the material, while a field path
 * leads into it, and makes the copy first if it is to write. The codecs for a list of slots pass
 * each element on to that for one slot.
 */
#include "engine/graphics/MaterialSlot.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

MaterialSlot& SlotAt(void* address) { return *static_cast<MaterialSlot*>(address); }
List<MaterialSlot>& SlotsAt(void* address) { return static_cast<MaterialSlots*>(address)->slots; }

/// Places are never constant, but visitors only read them under `Access::read`.
Place PlaceToRead(const Material& material) { return PlaceOf(const_cast<Material&>(material)); }

}  // namespace

const Material& MaterialSlot::Get() const {
    if (copy) return *copy;
    return Shared() ? *Shared() : Material::Plain();
}

Material& MaterialSlot::Edit() {
    // Starts from what `Get` returns now, so a write to one field keeps the rest. Later calls find
    // the copy and keep earlier writes.
    if (!copy) copy = std::make_unique<Material>(Get());
    return *copy;
}

void MaterialSlot::Replace(Asset<Material> material) {
    replacement = std::move(material);
    // `Get` looks at the copy first, so an old one would hide the replacement.
    copy.reset();
}

void CodecFor<MaterialSlot>::Read(void* address, const Node& node, const Reader& reader) const {
    SlotAt(address).Replace(ReadAs<Asset<Material>>(node, reader));
}

Value CodecFor<MaterialSlot>::Get(const void* address) const {
    // After a write this is still the address of the material that was copied.
    const std::string& name = static_cast<const MaterialSlot*>(address)->Address();
    return name.empty() ? Value() : Value(name);
}

void CodecFor<MaterialSlot>::Enter(void* address, std::string_view step, Access access,
                                   PlaceVisitor visit) const {
    MaterialSlot& slot = SlotAt(address);
    // Only a write may call `Edit`: it makes a copy, which marks the slot as changed and so brings
    // it into the hash.
    const Place material = access == Access::write ? PlaceOf(slot.Edit()) : PlaceToRead(slot.Get());
    material.codec->Enter(material.address, step, access, visit);
}

void CodecFor<MaterialSlot>::Hash(void* address, Hasher& hasher) const {
    // A model's own material says nothing about a run, and may have been loaded only to be drawn.
    const MaterialSlot& slot = SlotAt(address);
    if (slot.IsChanged()) PlaceToRead(slot.Get()).Hash(hasher);
}

void CodecFor<MaterialSlots>::Read(void* address, const Node& node, const Reader& reader) const {
    List<MaterialSlot>& slots = SlotsAt(address);
    std::size_t index = 0;
    for (const Node& element : node.Elements()) {
        // Slots may be read before the model is loaded, so the list grows as needed. Two elements
        // read into three slots set 0 and 1 and leave 2 as it was.
        if (index == slots.size()) slots.emplace_back();
        PlaceOf(slots[index++]).Read(element, reader);
    }
}

void CodecFor<MaterialSlots>::Enter(void* address, std::string_view step, Access access,
                                    PlaceVisitor visit) const {
    CodecOf<List<MaterialSlot>>().Enter(&SlotsAt(address), step, access, visit);
}

void CodecFor<MaterialSlots>::Hash(void* address, Hasher& hasher) const {
    PlaceOf(SlotsAt(address)).Hash(hasher);
}

}  // namespace engine
