#pragma once

#include "engine/graphics/Material.h"
#include "engine/world/Codecs.h"

namespace engine {

/// The material of one mesh of one renderer. It is shared until the first write, which makes a copy.
/// Content writes an address, or `~` for the model's own; field paths go on into the material.
class MaterialSlot {
public:
    const Material& Get() const;
    Material& Edit();

    /// Empty for plain vertex colour.
    const std::string& Address() const { return Shared().Address(); }

    /// Replaced or written to.
    bool IsChanged() const { return replacement || copy; }

    /// Forgets earlier writes. An empty one brings back the model's own.
    void Replace(Asset<Material> material);
    void SetModelsOwn(Asset<Material> material) { modelsOwn = std::move(material); }

private:
    const Asset<Material>& Shared() const { return replacement ? replacement : modelsOwn; }

    Asset<Material> modelsOwn;
    Asset<Material> replacement;
    std::unique_ptr<Material> copy;
};

template <>
class CodecFor<MaterialSlot> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override;
    Value Get(const void* address) const override;
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override;
    void Hash(void* address, Hasher& hasher) const override;
};

/// One slot for each mesh of a model. Reading a list into it replaces only the slots that the list names.
struct MaterialSlots {
    List<MaterialSlot> slots;
};

template <>
class CodecFor<MaterialSlots> final : public Codec {
    void Read(void* address, const Node& node, const Reader& reader) const override;
    void Enter(void* address, std::string_view step, Access access, PlaceVisitor visit) const override;
    void Hash(void* address, Hasher& hasher) const override;
};

}  // namespace engine
