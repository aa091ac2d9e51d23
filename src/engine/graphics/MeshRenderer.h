#pragma once

#include "engine/geometry/Model.h"
#include "engine/graphics/MaterialSlot.h"

namespace engine {

/// Shows a model at its object's pose.
///
///     MeshRenderer: {model: Props/Computer, materials: [~, Screen Off]}
///
/// `materials` replaces those of the model's meshes, in their order. A path such as `materials[1].emission`
/// changes this renderer's alone.
class MeshRenderer : public Component {
public:
    static void Describe(Type<MeshRenderer>& type);
    void Validate() const override;

    const Asset<Model>& GetModel() const { return model; }
    void SetModel(Asset<Model> shown);

    /// These raise a `Fault` if the model has no such mesh.
    const MaterialSlot& Slot(std::integral auto mesh) const { return materials.slots[mesh]; }
    MaterialSlot& Slot(std::integral auto mesh) { return materials.slots[mesh]; }

    /// The field `static`: it never moves, hides or changes, so the bake merges it into the scene's scenery.
    bool IsStatic() const { return isStatic; }
    /// False for a static renderer that was spawned, which no bake has seen.
    bool IsPartOfScenery() const { return isStatic && cameWithScene; }

    float lightmapDensity = 1.0F;  ///< Times the scene's texels per metre. 0 asks for light per vertex.

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetStatic(bool on);

    Asset<Model> model;
    MaterialSlots materials;
    bool isStatic = false;
    bool cameWithScene = false;
};

}  // namespace engine
