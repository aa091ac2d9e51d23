#pragma once

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include "engine/physics/inner/ColliderIndex.h"

namespace engine::physics {

/// Where a character's capsule is.
struct Stance {
    Vec3 center;
    std::optional<float> footing;  ///< The height of the point that it stands on, if it stands.
};

/// One move of a character, by sweeping its capsule and sliding along what it meets.
class Walker {
public:
    struct Build {
        Shape capsule;
        float stepHeight;
        float slopeLimit;  ///< Degrees.
    };

    Walker(ColliderIndex& index, const Filter& obstacles, const Build& build);

    /// Out of whatever has grown or moved into it.
    Stance Free(Stance stance) const;
    Stance Move(Stance stance, Vec3 motion) const;

private:
    /// Moves `center` until something is in the way.
    std::optional<Hit> Advance(Vec3& center, Vec3 motion) const;
    /// Keeps its horizontal pace over gentle ground and glances off the rest. True if it met any of that.
    bool Slide(Vec3& center, Vec3 motion) const;
    Stance Stride(Stance from, Vec3 motion) const;
    std::optional<Stance> StepUp(Stance from, Vec3 motion) const;
    /// The stance on the ground at most `depth` below, if that can be stood on.
    std::optional<Stance> Land(Vec3 center, float depth) const;
    Stance RiseOrFall(Vec3 center, float height) const;

    bool IsGentle(Vec3 normal) const { return normal.y >= gentlest; }
    bool Supports(const Hit& hit, Vec3 center) const;

    ColliderIndex& colliders;
    Filter filter;
    btCapsuleShape capsule;
    float stepHeight;
    float gentlest;  ///< The least y of a normal that can be walked on.
};

}  // namespace engine::physics
