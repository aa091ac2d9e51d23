#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include "engine/physics/inner/Proxy.h"

// Questions about one collider.

namespace engine::physics {

/// A convex shape somewhere in the world, to feel for colliders with.
struct Probe {
    const btConvexShape& form;
    btTransform place;
};

struct Course {
    Vec3 direction;  ///< Of length 1.
    float length;
};

/// A point on a collider, and the normal that leaves it there.
struct Contact {
    Vec3 point;
    Vec3 normal;
    float distance;  ///< What it measures is up to the question.
};

Bounds BoundsOf(const btCollisionShape& form, const btTransform& place);

/// The box around all that comes within `reach` of the probe while it moves by `travel`.
Bounds BoundsAround(const Probe& probe, float reach, Vec3 travel = Vec3(0));

/// The collider's nearest point if it is within `reach`, with the gap, which is negative for an overlap.
std::optional<Contact> Nearest(const Probe& probe, float reach, const Proxy& proxy);

/// How far the probe gets before the gap closes to `skin`. Moving along or away from a surface is free,
/// even from inside it.
std::optional<Contact> Sweep(const Probe& probe, Course course, float skin, const Proxy& proxy);

/// Where a ray enters the collider.
std::optional<Contact> Pierce(Vec3 origin, Course course, const Proxy& proxy);

}  // namespace engine::physics
