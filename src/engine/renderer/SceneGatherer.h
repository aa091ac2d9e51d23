#pragma once

#include "engine/renderer/SurfacePainter.h"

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

    /// All that the scene may come to show, hidden things too, in every form in which it may be drawn.
    std::vector<Piece> Everything();

    ObjectLight LightAt(Vec3 place, const Environment& environment) const;

private:
    void ShowLightSet(const LightSet& set);
    Piece PieceOf(std::size_t chunk, const LightSet& set) const;
    bool Draws(const MeshRenderer& renderer) const;
    void AddMeshes(std::vector<Piece>& pieces, const MeshRenderer& renderer, Piece piece);

    World& world;
    VideoMemory& memory;
    /// `Assets` keeps it until the scene changes. Holding it here would keep it through the next scene too.
    const Scenery* scenery = nullptr;
    std::vector<GpuMesh> chunkMeshes;
    const LightSet* uploadedSet = nullptr;
};

}  // namespace engine
