#pragma once

#include <map>

#include "engine/graphics/MeshRenderer.h"
#include "game/Prelude.h"

namespace game {

/// While enabled, draws a line around its object and the children that were active at its creation. The
/// object needs a `MeshRenderer` of its own, which stays off until the outline's materials have been loaded.
class ObjectOutline : public Component {
public:
    static void Describe(Type<ObjectOutline>& type);

    // NOLINTBEGIN(readability-identifier-naming)
    enum class Mode : std::int32_t {
        OutlineAll,            ///< Also through walls.
        OutlineVisible,        ///< Only where nothing stands before it.
        OutlineHidden,         ///< Only where something does.
        OutlineAndSilhouette,  ///< All of the line, and what is hidden of the object filled in.
        SilhouetteOnly,
    };
    // NOLINTEND(readability-identifier-naming)

    struct ListVector3 {
        static void Describe(Type<ListVector3>& type);

        List<Vec3> data;
    };

    /// One for each vertex: where several share a place, their mean, so that the line has no gaps at edges.
    static List<Vec3> SmoothNormals(const Mesh& mesh);
    /// All of a model's triangles as one mesh.
    static Mesh CombineSubmeshes(const Model& model);

    /// Works out the smoothed normals ahead of time, into `bakeKeys` and `bakeValues`.
    void Bake();

    // The materials take these three once, when they are loaded.
    Mode OutlineMode() const { return outlineMode; }
    Color OutlineColor() const { return outlineColor; }
    float OutlineWidth() const { return outlineWidth; }
    void SetOutlineMode(Mode mode) { outlineMode = mode; }
    void SetOutlineColor(Color color) { outlineColor = color; }
    void SetOutlineWidth(float width) { outlineWidth = width; }

private:
    void Validate() const override;
    void OnCreate() override;
    void OnEnable() override { AddMaterials(); }
    void OnDisable() override;

    Task LoadMaterials();
    void AddMaterials();
    void LoadSmoothNormals();
    void UpdateMaterialProperties();

    /// By the model's address. Each is prepared once in a run.
    static inline std::map<std::string, std::shared_ptr<const Mesh>> registeredMeshes;

    Mode outlineMode = Mode::OutlineAll;
    Color outlineColor{1};
    float outlineWidth = 2.0F;  ///< About pixels of a screen 720 high; up to 10.
    List<Asset<Model>> bakeKeys;
    List<ListVector3> bakeValues;
    List<Ref<MeshRenderer>> renderers;
    Load<Material> handleMaterial1;
    Load<Material> handleMaterial2;
    Material outlineFillMaterial;
    Material outlineMaskMaterial;
    bool materialsLoaded = false;
};

}  // namespace game
