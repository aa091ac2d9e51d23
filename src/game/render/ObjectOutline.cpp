/*
 * Gives each gathered renderer an Outline, made of a smoothed copy of its mesh and two materials.
 * OnCreate gathers the renderers and starts LoadMaterials, which fills in the materials, sets
 * materialsLoaded and then calls AddMaterials if the component is live. Enabling it later goes
 * straight to AddMaterials; disabling drops the outlines but keeps the shapes. Those stay in
 * registeredMeshes, which all ObjectOutlines share, so a model used by many objects is worked out
 * once. Normals stored by Bake replace the call to SmoothNormals.
 */
#include "game/render/ObjectOutline.h"

#include <set>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace game {
namespace {

// A sum of normals no longer than this counts as having no direction, which also avoids a division
// by 0.
constexpr float shortestSum = 0.00001F;

struct ModeSettings {
    DepthTest mask;
    DepthTest fill;
    bool hasLine;
};

/// By `ObjectOutline::Mode`.
constexpr std::array<ModeSettings, 5> modes{{
    {DepthTest::always, DepthTest::always, true},
    {DepthTest::always, DepthTest::visible, true},
    {DepthTest::always, DepthTest::hidden, true},
    {DepthTest::visible, DepthTest::always, true},
    {DepthTest::visible, DepthTest::hidden, false},
}};

// Goes down the tree depth first. An inactive child is left out with everything below it, but the
// object passed in is not tested. Renderers without a model are skipped, since the callers go on
// to use the model's address.
void GatherRenderers(SceneObject& object, List<Ref<MeshRenderer>>& found) {
    auto* renderer = object.Find<MeshRenderer>();
    if (renderer && renderer->GetModel()) found.emplace_back(renderer);
    for (const auto& child : object.Children()) {
        if (child->IsActive()) GatherRenderers(*child, found);
    }
}

}  // namespace

void ObjectOutline::ListVector3::Describe(Type<ListVector3>& type) { type.FIELD(data); }

void ObjectOutline::Describe(Type<ObjectOutline>& type) {
    type.FIELD(outlineMode).FIELD(outlineColor).FIELD(outlineWidth).FIELD(bakeKeys).FIELD(bakeValues);
    type.FIELD(renderers).FIELD(materialsLoaded).OPERATION(Bake);
    type.PROPERTY(OutlineMode, OutlineMode, SetOutlineMode);
    type.PROPERTY(OutlineColor, OutlineColor, SetOutlineColor);
    type.PROPERTY(OutlineWidth, OutlineWidth, SetOutlineWidth);
}

void ObjectOutline::Validate() const {
    const auto* own = Object().Find<MeshRenderer>();
    if (!own || own->IsStatic()) throw Fault("an outlined object needs a MeshRenderer that is not static");
    if (bakeKeys.size() != bakeValues.size()) throw Fault("each of bakeKeys needs one of bakeValues");
}

void ObjectOutline::OnCreate() {
    // This doesn't keep the renderer out of the list: GatherRenderers asks for a model, not
    // whether the renderer is enabled.
    Object().Get<MeshRenderer>().SetEnabled(false);
    GatherRenderers(Object(), renderers);
    LoadMaterials();
}

Task ObjectOutline::LoadMaterials() {
    // Both are requested before either is awaited, so that neither load has to wait for the other
    // to end.
    handleMaterial1 = Use<Assets>().Request(AssetAddress<Material>{"OutlineFill"});
    handleMaterial2 = Use<Assets>().Request(AssetAddress<Material>{"OutlineMask"});
    co_await handleMaterial1;
    co_await handleMaterial2;
    // Also if a load failed: better an object without an outline than no object.
    Object().Get<MeshRenderer>().SetEnabled(true);
    if (!handleMaterial1.Result() || !handleMaterial2.Result()) co_return;

    // These are this component's own copies, so the colour, width and depth tests set on them
    // don't reach other outlined objects.
    outlineFillMaterial = *handleMaterial1.Result();
    outlineMaskMaterial = *handleMaterial2.Result();
    LoadSmoothNormals();
    UpdateMaterialProperties();
    Log("LoadOutlineMaterials");
    // Must come before AddMaterials, which returns at once without it. A component that isn't live
    // now gets its outlines from OnEnable.
    materialsLoaded = true;
    if (IsLive()) AddMaterials();
}

void ObjectOutline::AddMaterials() {
    // OnEnable can come before the materials are there; LoadMaterials then makes this call itself
    // when they are.
    if (!materialsLoaded) return;
    LoadSmoothNormals();  // A renderer may have been given another model since.
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer) continue;
        // Relies on LoadSmoothNormals having just gone over the same renderers, as at() throws for
        // an address that isn't registered.
        const auto& shape = registeredMeshes.at(renderer->GetModel().Address());
        renderer->outline =
            std::make_unique<Outline>(Outline{shape, outlineMaskMaterial, outlineFillMaterial});
    }
    Object().Get<MeshRenderer>().SetEnabled(true);
}

void ObjectOutline::OnDisable() {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (renderer) renderer->outline.reset();
    }
}

void ObjectOutline::LoadSmoothNormals() {
    for (const Ref<MeshRenderer>& renderer : renderers) {
        if (!renderer || registeredMeshes.contains(renderer->GetModel().Address())) continue;
        const Asset<Model>& model = renderer->GetModel();
        Mesh shape = CombineSubmeshes(*model);
        // A figure is round already, and keeps its own normals.
        if (shape.influences.empty()) {
            const auto baked = std::ranges::find(bakeKeys, model);
            // Normals belong to vertices by index alone. Baked ones fit because Bake also takes
            // them from CombineSubmeshes, so a change to its vertex order makes stored ones wrong.
            const List<Vec3> normals =
                baked == bakeKeys.end() ? SmoothNormals(shape) : bakeValues[baked - bakeKeys.begin()].data;
            for (std::size_t i = 0; i < shape.vertices.size(); ++i) {
                // A zero stands for normals that cancelled each other out; the vertex then keeps
                // the one it had.
                if (normals[i] != Vec3(0)) shape.vertices[i].normal = normals[i];
            }
        }
        registeredMeshes[model.Address()] = std::make_shared<const Mesh>(std::move(shape));
    }
}

List<Vec3> ObjectOutline::SmoothNormals(const Mesh& mesh) {
    struct Group {
        Vec3 sum{0};
        int size = 0;
    };
    // Vertices share a group only if all three coordinates are equal, so ones that are merely
    // close stay apart. At a cube's corner the normals (1, 0, 0), (0, 1, 0) and (0, 0, 1) add up
    // to (1, 1, 1), of length 1.73, and all three vertices get about (0.58, 0.58, 0.58).
    std::map<std::array<float, 3>, Group> groups;
    const auto groupOf = [&](const Vertex& vertex) -> Group& {
        return groups[{vertex.position.x, vertex.position.y, vertex.position.z}];
    };
    for (const Vertex& vertex : mesh.vertices) {
        Group& group = groupOf(vertex);
        group.sum += vertex.normal;
        ++group.size;
    }
    List<Vec3> normals;
    // Needs a second pass, because a sum is complete only after every vertex has been seen.
    for (const Vertex& vertex : mesh.vertices) {
        const Group& group = groupOf(vertex);
        const float length = glm::length(group.sum);
        const Vec3 mean = length > shortestSum ? group.sum / length : Vec3(0);
        normals.push_back(group.size == 1 ? vertex.normal : mean);
    }
    return normals;
}

Mesh ObjectOutline::CombineSubmeshes(const Model& model) {
    Mesh all;
    for (const Mesh& mesh : model.meshes) {
        all.Append(mesh);
        all.influences.insert(all.influences.end(), mesh.influences.begin(), mesh.influences.end());
    }
    for (Vertex& vertex : all.vertices) vertex.color = Color(1);
    return all;
}

void ObjectOutline::UpdateMaterialProperties() {
    const ModeSettings& mode = modes.at(static_cast<std::size_t>(outlineMode));
    outlineFillMaterial.color = outlineColor;
    outlineMaskMaterial.depthTest = mode.mask;
    outlineFillMaterial.depthTest = mode.fill;
    // SilhouetteOnly has no line, so its width is 0 whatever outlineWidth says.
    outlineFillMaterial.outlineWidth = mode.hasLine ? outlineWidth : 0;
    Log("UpdateMaterialProperties");
}

void ObjectOutline::Bake() {
    List<Ref<MeshRenderer>> found;
    GatherRenderers(Object(), found);
    std::set<std::string> met;
    for (const Ref<MeshRenderer>& renderer : found) {
        const Asset<Model>& model = renderer->GetModel();
        // A model with joints is passed over, and one that several renderers share is taken once
        // in a call. Both lists then grow together, which keeps the equal lengths that Validate
        // asks for.
        if (!model->joints.empty() || !met.insert(model.Address()).second) continue;
        bakeKeys.push_back(model);
        bakeValues.push_back({SmoothNormals(CombineSubmeshes(*model))});
    }
}

}  // namespace game
