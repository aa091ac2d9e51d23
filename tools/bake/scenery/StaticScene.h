#pragma once

#include "bake/frame/Job.h"
#include "engine/geometry/Model.h"
#include "engine/graphics/Light.h"

namespace bake {

/// What the light needs to know of a material.
struct Finish {
    Vec3 color{1};  ///< Averaged over its texture, as is the emission.
    Vec3 emission{0};
    bool castsShadow = true;
    bool twoSided = false;
    bool unlit = false;
};

/// One mesh of one static renderer, in world space.
struct Piece {
    Mesh mesh;
    Finish finish;
    float density = 0;     ///< See `MeshRenderer::lightmapDensity`.
    std::string renderer;  ///< The path of its object, from the top of the scene.

    const Vertex& Corner(std::size_t triangle, std::size_t corner) const {
        return mesh.vertices[mesh.indices[triangle * 3 + corner]];
    }
    /// Points out of the triangle's front, and is twice as long as its area.
    Vec3 Cross(std::size_t triangle) const;
    Vec3 Centroid(std::size_t triangle) const;
};

struct Lamp {
    LightKind kind;
    Vec3 position;
    Vec3 forward;
    Vec3 color;  ///< With its intensity.
    float range;
    float spotAngle;
    float softness;
    std::optional<int> lightSet;
};

/// All of a scene that its scenery is made from.
struct StaticScene {
    /// Of the job's scene as it is written: what is inactive or disabled there is left out.
    static StaticScene Gather(Job& job);

    std::string Checksum() const;
    int LightSetCount() const;

    std::vector<Piece> pieces;
    std::vector<Lamp> lamps;
    Vec3 sky{0};
    Vec3 ground{0};
};

}  // namespace bake
