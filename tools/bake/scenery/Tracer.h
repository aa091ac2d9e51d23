#pragma once

#include "bake/scenery/StaticScene.h"

struct RTCDeviceTy;
struct RTCSceneTy;

namespace bake {

struct RayHit {
    std::size_t piece;
    std::size_t triangle;
    Vec3 weights;  ///< Of the triangle's corners.
    float distance;
    bool fromBehind;
};

/// Casts rays at the pieces that cast shadows, from any thread. Directions have length 1.
class Tracer {
public:
    /// The pieces must stay as they are for as long as this lives.
    explicit Tracer(const std::vector<Piece>& pieces);

    std::optional<RayHit> Cast(Vec3 origin, Vec3 direction) const;
    bool IsBlocked(Vec3 origin, Vec3 direction, float distance) const;

private:
    std::unique_ptr<RTCDeviceTy, void (*)(RTCDeviceTy*)> device;
    std::unique_ptr<RTCSceneTy, void (*)(RTCSceneTy*)> scene;
};

}  // namespace bake
