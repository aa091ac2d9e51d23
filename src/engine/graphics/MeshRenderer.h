#pragma once

#include "engine/assets/ReadListener.h"
#include "engine/geometry/Model.h"
#include "engine/graphics/MaterialSlot.h"

namespace engine {

class Skeleton;

/// Two more passes over all of a model. The mask marks its pixels, and the fill is drawn on all others.
struct Outline {
    std::shared_ptr<const Mesh> shape;  ///< With normals that let it swell without cracks.
    Material mask;
    Material fill;
};

/// Shows a model at its object's pose.
///
///     MeshRenderer: {model: Props/Computer, materials: [~, Screen Off]}
///
/// `materials` replaces those of the model's meshes, in their order. A path such as `materials[1].emission`
/// changes this renderer's alone.
class MeshRenderer : public Component, public ReadListener {
public:
    static void Describe(Type<MeshRenderer>& type);
    void Validate() const override;

    /// The model of a part of the scenery is loaded only if it is asked for, which a baked game never does.
    const Asset<Model>& GetModel() const;
    void SetModel(const Asset<Model>& shown);
    /// Known without loading the model.
    AssetAddress<Model> ModelAddress() const { return address; }

    /// These raise a `Fault` if the model has no such mesh.
    const MaterialSlot& Slot(std::integral auto mesh) const { return LoadedSlots()[mesh]; }
    MaterialSlot& Slot(std::integral auto mesh) { return LoadedSlots()[mesh]; }

    /// The field `highlight`: that of all its materials at once.
    bool HasHighlight() const;
    void SetHighlight(bool on);

    /// The field `static`: it never moves, hides or changes, so the bake merges it into the scene's scenery.
    bool IsStatic() const { return isStatic; }
    /// False for a static renderer that was spawned, which no bake has seen.
    bool IsPartOfScenery() const { return isStatic && cameWithScene; }

    /// That which bends its model and says where it stands, or none.
    virtual const Skeleton* BendingSkeleton() const { return nullptr; }

    float dissolve = 0.0F;                        ///< From 0, whole, to 1, burnt away.
    Color dissolveGlow{1.0F, 0.45F, 0.1F, 1.0F};  ///< Of the burning edge.
    float lightmapDensity = 1.0F;  ///< Times the scene's texels per metre. 0 asks for light per vertex.
    /// For a part of the scenery: the entry of `Graphics::lightmaps` whose light it is drawn with. -1, or an
    /// index that selects no entry, follows `Environment::lightSet`.
    int lightmapIndex = -1;
    /// From 0 to 1: however dark its place, a thing that moves is lit at least this brightly from above, and
    /// less from the sides. For what the player must be able to find.
    float leastLight = 0.0F;
    /// Its solid meshes share draw calls with those of other such renderers that look the same.
    bool instanced = false;
    std::unique_ptr<Outline> outline;

private:
    void OnFieldsRead() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetModelAddress(AssetAddress<Model> wanted);
    void Take(const Asset<Model>& shown) const;
    List<MaterialSlot>& LoadedSlots() const;

    AssetAddress<Model> address;
    mutable Asset<Model> model;
    mutable MaterialSlots materials;
    bool fieldsRead = false;
    bool startsWithHighlight = false;
    bool isStatic = false;
    bool cameWithScene = false;
};

}  // namespace engine
