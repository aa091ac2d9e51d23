/*
 * Gathers what a scene shows into pieces for the painter. The constructor uploads the baked
 * chunks, picks their first light set and reads the floor plans; `AddVisible` then tests chunks
 * and renderers against the view and the plans in each frame. `TakeUnwarmed` walks the same things
 * once without those tests, for warming. Both build their pieces with `PieceOf` for chunks and
 * `AddMeshes` for renderers. Without scenery there are no chunks, probes or plans, and renderers
 * are lit as in the open.
 */
#include "engine/renderer/SceneGatherer.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Preloads.h"
#include "engine/assets/Scenes.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/renderer/Bending.h"
#include "engine/scenery/Scenery.h"

namespace engine {
namespace {

constexpr float leastHeldLight = 0.68F;

/// Uneven, so that a shape still shows where this is all the light there is.
void Brighten(Probe& probe, float least) {
    // A floor for each side and channel, which leaves brighter light alone. With `least` at 0.68,
    // the third side gets at least (0.612, 0.639, 0.68) and the fourth about a third of that.
    constexpr std::array<float, Probe::sideCount> shares{0.6F, 0.8F, 1.0F, 0.35F, 0.6F, 0.72F};
    constexpr Vec3 tint{0.9F, 0.94F, 1.0F};
    for (std::size_t i = 0; i < shares.size(); ++i)
        probe.sides[i] = glm::max(probe.sides[i], tint * least * shares[i]);
}

/// A slow, warm pulse. Most of it is light, which keeps the thing's colours; a little is glow, for dark ones.
void Highlight(Piece& piece, double seconds) {
    constexpr double period = 2.2;
    constexpr float leastLight = 0.6F;
    constexpr Vec3 warmth{1.0F, 0.72F, 0.32F};
    // Swings between 0.2 and 1, so the red added to each side below goes from 0.04 to 0.2. The
    // sine is taken in double, since a float would lose the fine steps of `seconds` in a long run.
    const auto pulse = static_cast<float>(0.6 + 0.4 * std::sin(seconds * glm::two_pi<double>() / period));
    Brighten(piece.light.ambient, leastLight);
    for (Vec3& side : piece.light.ambient.sides) side += warmth * (0.2F * pulse);
    // A material with an emission map keeps the glow it has.
    if (!piece.material->emissionMap) piece.glow = warmth * (0.06F * pulse);
}

Tier TierOf(const SceneObject& object) {
    // One holder on the near layer is enough, so a thing counts as held with all that hangs below
    // it.
    for (const SceneObject* holder = &object; holder; holder = holder->Parent()) {
        if (holder->Layer() == Camera::nearLayer) return Tier::held;
    }
    return Tier::world;
}

void Locate(Piece& piece, const Bounds& box, const View& view, const Lamps& lamps) {
    // By its middle, so that the ground, which is near everywhere, comes after what stands on it.
    piece.distance = glm::distance(box.Center(), view.eye);
    piece.nearLamp = lamps.Reach(box);
}

/// An outline, or a material that ignores or wants what is in front of it.
bool ShowsThroughWalls(const MeshRenderer& renderer) {
    if (renderer.outline) return true;
    // Each mesh has the slot of its own index. The renderer must have a model, which `Draws` has
    // made sure of.
    for (std::size_t i = 0; i < renderer.GetModel()->meshes.size(); ++i) {
        if (renderer.Slot(i).Get().depthTest != DepthTest::visible) return true;
    }
    return false;
}

bool HasLiveLight(SceneObject& root) {
    return std::ranges::any_of(root.FindAllInTree<Light>(), &Light::live);
}

}  // namespace

SceneGatherer::SceneGatherer(World& shown, VideoMemory& videoMemory)
    : world(shown), memory(videoMemory), hasLiveLight(HasLiveLight(shown.Root())) {
    // Held as `Ref`, because an object may be gone by the time its turn comes.
    for (MeshRenderer* renderer : world.Root().FindAllInTree<MeshRenderer>()) unwarmed.emplace_back(renderer);

    auto& assets = world.Use<Assets>();
    const std::string& address = world.Use<Scenes>().Current();
    // Leaves `scenery` null and `chunkLight` empty; the other methods test the one before they use
    // the other.
    if (!assets.Has<Scenery>(address)) return;

    // Only a scene loaded before the renderer was made has it still to read.
    constexpr Preloads::Part part = &Preloads::scenery;
    Preloads::Fetch(world, address, std::span(&part, 1));
    scenery = assets.Get<Scenery>(address).Get();
    for (const SceneryChunk& chunk : scenery->chunks) chunkMeshes.emplace_back(*chunk.mesh);
    chunkLight.emplace(world, *scenery);
    // Starts as null for each chunk, so the first `ShowLightSet` of a chunk with vertex light
    // always uploads.
    uploadedSets.resize(chunkMeshes.size());
    for (std::size_t i = 0; i < chunkMeshes.size(); ++i) ShowLightSet(i, scenery->Set(0));
    AddPlans();
}

void SceneGatherer::AddVisible(std::vector<Piece>& pieces, const Environment& environment, const View& view,
                               const Lamps& lamps) {
    const LightSet* set = nullptr;
    if (scenery) {
        // Must come before `Probes` and `Of`, which answer for the environment given here.
        chunkLight->Update(environment);
        set = &chunkLight->Probes();
    }
    const Sight sight = plan.From(view.eye, view.Reach());
    for (std::size_t i = 0; i < chunkMeshes.size(); ++i) {
        const Bounds& box = scenery->chunks[i].bounds;
        if (!view.Sees(box) || !sight.Sees(box)) continue;
        const ChunkLight::Choice& light = chunkLight->Of(i);
        ShowLightSet(i, *light.set);
        Locate(pieces.emplace_back(PieceOf(i, light.lightmap)), box, view, lamps);
    }

    const auto& graphics = world.Use<Graphics>();
    const ObjectLight unbaked = ObjectLight::InTheOpen(graphics, environment);
    for (const MeshRenderer* renderer : graphics.renderers.All()) {
        // At 1 a thing has dissolved wholly and nothing of it is left to draw.
        if (!Draws(*renderer) || renderer->dissolve >= 1) continue;
        const Model& model = *renderer->GetModel();
        const Skeleton* skeleton = renderer->BendingSkeleton();
        // A first, rough test, so that `BentBounds` is worked out only for figures that may be in
        // view.
        if (skeleton && !view.Sees(RoughBounds(model, *skeleton))) continue;
        // Bent meshes follow the object of their skeleton, not that of their renderer.
        const Pose& pose = (skeleton ? skeleton->Object() : renderer->Object()).WorldPose();
        const Bounds box = skeleton ? BentBounds(model, *skeleton) : model.bounds.Transformed(pose);
        if (!view.Sees(box)) continue;

        Piece piece{.pose = pose, .tier = TierOf(renderer->Object())};
        // Walls hide only what stands in the world. The slots are looked through last, just for
        // things that a wall would hide.
        if (piece.tier == Tier::world && !sight.Sees(box) && !ShowsThroughWalls(*renderer)) continue;
        // What is held may be inside a wall; the eye never is.
        const Vec3 litAt = piece.tier == Tier::held ? view.eye : box.Center();
        piece.light = set ? ObjectLight{set->LightAt(litAt)} : unbaked;
        Brighten(piece.light.ambient, piece.tier == Tier::held ? leastHeldLight : renderer->leastLight);
        Locate(piece, box, view, lamps);
        AddMeshes(pieces, *renderer, piece);
    }
}

// Call only while `HasUnwarmed` is true, since `back` needs a renderer left. Chunks go first, then
// renderers from the end. The result is empty for a renderer that is gone or does not draw, yet
// the walk still moves on.
std::vector<Piece> SceneGatherer::TakeUnwarmed() {
    std::vector<Piece> pieces;
    if (warmedChunks < chunkMeshes.size()) {
        // One piece for each light set, so that every lightmap the chunk may wear gets its turn.
        for (const LightSet& set : scenery->sets)
            pieces.push_back(PieceOf(warmedChunks, set.lightmap.Shared()));
        ++warmedChunks;
    } else {
        const MeshRenderer* renderer = unwarmed.back().Get();
        if (renderer && Draws(*renderer)) AddMeshes(pieces, *renderer, {});
        unwarmed.pop_back();
    }
    // Walks a copy, because `push_back` may move the pieces. Each doubling builds on the one
    // before: a figure of two meshes without an outline gives 2 pieces, then 4 with dissolving,
    // then 8 with a lamp near.
    for (Piece piece : std::vector(pieces)) {
        // Figures are what dissolves.
        piece.dissolve = Vec4(1);
        if (piece.boneRows) pieces.push_back(std::move(piece));
    }
    // Without a live light no lamp comes near, and the second half would be wasted.
    if (!hasLiveLight) return pieces;
    for (Piece piece : std::vector(pieces)) {
        piece.nearLamp = true;
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void SceneGatherer::AddPlans() {
    auto& assets = world.Use<Assets>();
    for (const MeshRenderer* renderer : world.Root().FindAllInTree<MeshRenderer>()) {
        // A model at "House" has its plan at "House Plan"; models without one are passed over.
        // Poses are read once, here, so a plan does not follow an object that moves later.
        const std::string address = renderer->ModelAddress().address + " Plan";
        if (renderer->IsPartOfScenery() && assets.Has<Model>(address))
            plan.Add(*assets.Take<Model>(address), renderer->Object().WorldPose());
    }
}

void SceneGatherer::ShowLightSet(std::size_t chunk, const LightSet& set) {
    const SceneryChunk& source = scenery->chunks[chunk];
    // Lightmapped chunks take their light from a texture instead. For the others `exchange` notes
    // the new set and gives back the old one, so asking again for the same set, told by its
    // address, costs no upload.
    if (source.mesh->lightmapped || std::exchange(uploadedSets[chunk], &set) == &set) return;
    chunkMeshes[chunk].SetVertexLight(set.VertexLight(source));
}

Piece SceneGatherer::PieceOf(std::size_t chunk, const std::shared_ptr<const Texture>& lightmap) const {
    const SceneryChunk& source = scenery->chunks[chunk];
    // Points into `chunkMeshes`, which must not grow once pieces are made; only the constructor
    // fills it.
    return {.mesh = &chunkMeshes[chunk],
            .material = source.material ? source.material.Get() : &Material::Plain(),
            .lightmap = source.mesh->lightmapped ? lightmap : nullptr};
}

bool SceneGatherer::Draws(const MeshRenderer& renderer) const {
    // Renderers that are part of the scenery are drawn as chunks already, and would appear twice.
    // Without scenery they draw themselves.
    return !(scenery && renderer.IsPartOfScenery()) && renderer.GetModel();
}

// `piece` comes by value as the pattern for every mesh: what the caller set, such as pose and
// light, is carried over, while mesh and material change with each turn.
void SceneGatherer::AddMeshes(std::vector<Piece>& pieces, const MeshRenderer& renderer, Piece piece) {
    const std::shared_ptr<const Model>& model = renderer.GetModel().Shared();
    // Worked out once and shared by all meshes of the model and by its outline.
    if (const Skeleton* skeleton = renderer.BendingSkeleton())
        piece.boneRows = std::make_shared<const std::vector<Vec4>>(BoneRows(*model, *skeleton));
    piece.instanced = renderer.instanced;
    piece.dissolve = Vec4(Vec3(renderer.dissolveGlow), renderer.dissolve);
    for (std::size_t i = 0; i < model->meshes.size(); ++i) {
        piece.mesh = &memory.meshes.Of({model, &model->meshes[i]});
        piece.material = &renderer.Slot(i).Get();
        Piece& added = pieces.emplace_back(piece);
        // Changes only the added copy, so the pulse does not spill over to the meshes that follow.
        if (piece.material->highlight) Highlight(added, world.clock.realTime);
    }
    if (!renderer.outline) return;
    piece.mesh = &memory.meshes.Of(renderer.outline->shape);
    // The mask goes in ahead of the fill. Both reuse the pose, bones and dissolve of the model, so
    // that the outline moves with it.
    for (const Pass pass : {Pass::outlineMask, Pass::outlineFill}) {
        piece.pass = pass;
        piece.material = pass == Pass::outlineMask ? &renderer.outline->mask : &renderer.outline->fill;
        pieces.push_back(piece);
    }
}

}  // namespace engine
