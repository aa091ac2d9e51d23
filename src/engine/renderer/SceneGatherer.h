#pragma once

#include "engine/renderer/ChunkLight.h"
#include "engine/renderer/Plan.h"
#include "engine/renderer/SurfacePainter.h"

namespace engine {

class MeshRenderer;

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

    /// Those that light the things that move, or none without scenery. Valid after `AddVisible`.
    const LightSet* Probes() const { return scenery ? &chunkLight->Probes() : nullptr; }

private:
    /// The floor plans that came with the scenery's models, which let walls hide what is behind them.
    void AddPlans();
    /// Uploads the chunk's vertex light from `set`, unless it has it already.
    void ShowLightSet(std::size_t chunk, const LightSet& set);
    Piece PieceOf(std::size_t chunk, const std::shared_ptr<const Texture>& lightmap) const;
    bool Draws(const MeshRenderer& renderer) const;
    void AddMeshes(std::vector<Piece>& pieces, const MeshRenderer& renderer, Piece piece);

    World& world;
    VideoMemory& memory;
    /// `Assets` keeps it until the scene changes. Holding it here would keep it through the next scene too.
    const Scenery* scenery = nullptr;
    std::vector<GpuMesh> chunkMeshes;
    std::optional<ChunkLight> chunkLight;
    std::vector<const LightSet*> uploadedSets;  ///< Of each chunk.
    Plan plan;

    bool hasLiveLight;
    std::size_t warmedChunks = 0;
    std::vector<Ref<MeshRenderer>> unwarmed;
};

}  // namespace engine
