#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>

#include <optional>

#include "engine/animation/Skeleton.h"
#include "engine/physics/Collider.h"
#include "engine/physics/inner/Convert.h"
#include "engine/physics/inner/Forms.h"

namespace engine::physics {

struct Simulation;

/// Something that the rigid bodies' world holds. Its first user index is its layer.
struct Obstacle : btCollisionObject {
    Form form;
};

/// A live collider as it stood when it was last looked at.
struct Proxy {
    /// Takes over the collider's shape and pose as they are now.
    void Follow(Forms& forms);

    bool IsConvex() const { return shape.kind != Shape::Kind::mesh; }
    Vec3 Center() const { return FromBullet(place.getOrigin()); }

    Simulation& simulation;
    Collider& collider;
    RigidBody* body;
    long long serial;  ///< Counts up as colliders are enabled; it orders whatever has no other order.
    int layer;
    bool trigger;
    const Skeleton::Joint* carrier;  ///< The bone that it rides on, if it is part of a `Figure`.

    Shape shape;  ///< Scaled.
    Form form;
    btTransform place = btTransform::getIdentity();
    Bounds bounds;

    // Kept by the index.
    btDbvtNode* leaf = nullptr;
    bool stale = false;
    bool changed = false;

    // Kept by the triggers.
    std::optional<Vec3> testedCenter;
    long long testedStep = -1;

    // Kept by the dynamics.
    std::unique_ptr<Obstacle> obstacle;
};

}  // namespace engine::physics
