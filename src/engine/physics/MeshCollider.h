#pragma once

#include "engine/assets/Asset.h"
#include "engine/physics/Collider.h"

namespace engine {

/// The triangles of a model, solid from both sides and hollow within. It may be moved, but it cannot be part
/// of a body that falls. Colliders of one model share its search tree.
class MeshCollider final : public Collider {
public:
    static void Describe(Type<MeshCollider>& type);

    const Asset<Model>& GetModel() const { return model; }
    void SetModel(const Asset<Model>& value) { Change(model, value); }

    Shape LocalShape() const override { return {.kind = Shape::Kind::mesh, .model = model.Shared()}; }
    void Validate() const override;

private:
    Asset<Model> model;
};

}  // namespace engine
