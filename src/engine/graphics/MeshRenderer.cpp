/*
 * Ties a model to one material slot for each of its meshes, and loads it as late as it can. While
 * fields are being read, the setters only note the address and the highlight; `OnFieldsRead` then
 * loads the model, unless it is scenery, and applies the highlight. Both `GetModel` and `SetModel`
 * go through `Take`, which fits the slots to the meshes.
 */
#include "engine/graphics/MeshRenderer.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/graphics/Graphics.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.PROPERTY(model, ModelAddress, SetModelAddress).FIELD(materials);
    type.Field<&MeshRenderer::isStatic>("static")
        .FIELD(lightmapDensity)
        .FIELD(lightmapIndex)
        .FIELD(leastLight);
    type.FIELD(dissolve).FIELD(dissolveGlow).FIELD(instanced);
    type.PROPERTY(highlight, HasHighlight, SetHighlight);
}

void MeshRenderer::Validate() const {
    // Loads the model even for scenery. Three materials for a model of two meshes fail; with no
    // model the number is not checked.
    if (GetModel() && materials.slots.size() > model->meshes.size()) {
        throw Fault("{} materials are given, but \"{}\" has {} mesh(es)", materials.slots.size(),
                    model.Address(), model->meshes.size());
    }
}

const Asset<Model>& MeshRenderer::GetModel() const {
    if (!model && !address.address.empty()) Take(Use<Assets>().Get<Model>(address.address));
    return model;
}

void MeshRenderer::SetModel(const Asset<Model>& shown) {
    Take(shown);
    address = {shown.Address()};
}

void MeshRenderer::SetModelAddress(AssetAddress<Model> wanted) {
    // Before all fields are read, `isStatic` may still be unset, so it is too early to tell
    // whether to load.
    if (fieldsRead)
        SetModel(wanted.address.empty() ? Asset<Model>() : Use<Assets>().Get<Model>(wanted.address));
    address = std::move(wanted);
}

bool MeshRenderer::HasHighlight() const {
    return std::ranges::any_of(materials.slots,
                               [](const MaterialSlot& slot) { return slot.Get().highlight; });
}

void MeshRenderer::SetHighlight(bool on) {
    // The slots may not be there yet, so the wish waits for `OnFieldsRead`.
    if (!fieldsRead) {
        startsWithHighlight = on;
        return;
    }
    for (MaterialSlot& slot : LoadedSlots()) {
        // Editing a slot that already matches would make a needless copy and mark it as changed.
        if (slot.Get().highlight != on) slot.Edit().highlight = on;
    }
}

void MeshRenderer::Take(const Asset<Model>& shown) const {
    const std::size_t count = shown ? shown->meshes.size() : 0;
    // Only grows, so materials that content gave before the load stay in their slots.
    if (materials.slots.size() < count) materials.slots.resize(count);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = shown->meshes[i].material;
        // Sets the lowest layer alone: replacements and copies outlast a change of model.
        materials.slots[i].SetModelsOwn(name.empty() ? Asset<Material>() : Use<Assets>().Get<Material>(name));
    }
    model = shown;
}

List<MaterialSlot>& MeshRenderer::LoadedSlots() const {
    GetModel();
    return materials.slots;
}

void MeshRenderer::OnFieldsRead() {
    // Must come before `SetHighlight` below, which would otherwise only store its value again.
    fieldsRead = true;
    // A scene is built aside, under a root of its own; a copy of a template is built in the running scene.
    cameWithScene = &Object().Root() != &GetWorld().Root();
    if (!IsPartOfScenery()) GetModel();
    // Loads the model even for scenery, since the highlight is written into its slots.
    if (startsWithHighlight) SetHighlight(true);
}

void MeshRenderer::OnEnable() { Use<Graphics>().renderers.Add(*this); }
void MeshRenderer::OnDisable() { Use<Graphics>().renderers.Remove(*this); }

}  // namespace engine
