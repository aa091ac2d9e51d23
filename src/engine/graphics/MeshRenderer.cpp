#include "engine/graphics/MeshRenderer.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Graphics.h"

namespace engine {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.PROPERTY(model, GetModel, SetModel).FIELD(materials);
    type.PROPERTY(static, IsStatic, SetStatic).FIELD(lightmapDensity);
}

void MeshRenderer::Validate() const {
    if (model && materials.slots.size() > model->meshes.size()) {
        throw Fault("{} materials are given, but \"{}\" has {} mesh(es)", materials.slots.size(),
                    model.Address(), model->meshes.size());
    }
}

void MeshRenderer::SetModel(Asset<Model> shown) {
    if (shown) {
        const auto& meshes = shown->meshes;
        if (materials.slots.size() < meshes.size()) materials.slots.resize(meshes.size());
        for (std::size_t i = 0; i < meshes.size(); ++i) {
            const std::string& address = meshes[i].material;
            Slot(i).SetModelsOwn(address.empty() ? Asset<Material>() : Use<Assets>().Get<Material>(address));
        }
    }
    model = std::move(shown);
}

void MeshRenderer::SetStatic(bool on) {
    isStatic = on;
    // A scene is built aside, under a root of its own; a copy of a template is built in the running scene.
    cameWithScene = &Object().Root() != &GetWorld().Root();
}

void MeshRenderer::OnEnable() { Use<Graphics>().renderers.Add(*this); }
void MeshRenderer::OnDisable() { Use<Graphics>().renderers.Remove(*this); }

}  // namespace engine
