#pragma once

#include "engine/renderer/SurfacePainter.h"

namespace engine {

/// The night sky: a dome that fades into the fog towards the horizon, stars and a moon. All are ordinary
/// unlit meshes, one metre from the eye.
class Sky {
public:
    Sky();

    void Warm(SurfacePainter& painter) const;

    /// None unless the environment has a sky. The moon stands where `sun` shines from; without one there is
    /// none.
    void AddPieces(std::vector<Piece>& pieces, const Environment& environment, const Light* sun, Vec3 eye);

private:
    struct Part {
        GpuMesh mesh;
        Material material;
    };

    Part dome;
    Part stars;
    Part moon;
};

}  // namespace engine
