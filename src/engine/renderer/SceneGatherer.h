#pragma once

#include "engine/renderer/Plan.h"
#include "engine/renderer/SurfacePainter.h"
#include "engine/world/Ref.h"

namespace engine {

class MeshRenderer;
struct LightSet;
struct Scenery;

/// Turns one loaded scene into pieces: its baked scenery, if it has any, and its other renderers.
class SceneGatherer {
public:
    /// Loads and uploads the current scene's scenery.
    SceneGatherer(World& shown, VideoMemory& videoMemory);

    /// What the view sees.
    void AddVisible(std::vector<Piece>& pieces, const Environment& environment, const View& view,
                    const Lamps& lamps);

    /// Goes once through all that the scene may come to show, hidden things too: each call gives one more
    /// thing, in every form in which it may be drawn.
    bool HasUnwarmed() const { return warmedChunks < chunkMeshes.size() || !unwarmed.empty(); }
    std::vector<Piece> TakeUnwarmed();

    ObjectLight LightAt(Vec3 place, const Environment& environment) const;

private:
    /// The floor plans that came with the scenery's models, which let walls hide what is behind them.
    void AddPlans();
    void ShowLightSet(const LightSet& set);
    Piece PieceOf(std::size_t chunk, const LightSet& set) const;
    bool Draws(const MeshRenderer& renderer) const;
    void AddMeshes(std::vector<Piece>& pieces, const MeshRenderer& renderer, Piece piece);

    World& world;
    VideoMemory& memory;
    /// `Assets` keeps it until the scene changes. Holding it here would keep it through the next scene too.
    const Scenery* scenery = nullptr;
    std::vector<GpuMesh> chunkMeshes;
    Plan plan;
    const LightSet* uploadedSet = nullptr;

    bool hasLiveLight;
    std::size_t warmedChunks = 0;
    std::vector<Ref<MeshRenderer>> unwarmed;
};

}  // namespace engine
