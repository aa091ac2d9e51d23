#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine::navigation {

class Walker;

/// Something that agents keep their distance from: a box with rounded edges, which may be flat or a line.
struct Blocker {
    /// A model counts as the box around it.
    static Blocker Of(const Collider& collider);
    /// An agent that stands with its feet at `feet`.
    static Blocker Standing(const Walker& walker, Vec3 feet, float radius);

    bool IsWithin(float distance, Vec3 feet) const {
        const Vec2 offset{feet.x - center.x, feet.z - center.z};
        return glm::dot(offset, offset) < (reach + distance) * (reach + distance);
    }

    /// The shortest level move that takes an agent clear of it: zero if it is clear, or has been engulfed.
    Vec3 Push(Vec3 feet, float radius) const;

    Vec3 center;
    float reach;  ///< No part of it is farther from its centre, seen from above.
    Quat rotation;
    Vec3 halfSize;
    float rounding;
    const Walker* walker = nullptr;  ///< None for an obstacle.
};

}  // namespace engine::navigation
