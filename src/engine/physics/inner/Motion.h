#pragma once

#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletDynamics/Dynamics/btDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/RigidBody.h"
#include "engine/physics/inner/ColliderIndex.h"
#include "engine/physics/inner/Suspension.h"

namespace engine::physics {

/// A rigid body while it is simulated. Between steps the component and its object hold the truth.
class Motion {
public:
    Motion(RigidBody& component, btDynamicsWorld& dynamicsWorld);
    Motion(const Motion&) = delete;
    Motion& operator=(const Motion&) = delete;
    ~Motion();

    /// Its colliders or its mass changed.
    void MarkReshaped() { reshaped = true; }
    /// Its object's pose or layer changed.
    void MarkDisplaced();

    bool IsAsleep() const { return !reshaped && !displaced && !body.isActive(); }
    void Wake() { body.activate(true); }
    void WakeIfNear(const btCollisionObject& other);

    btRigidBody& Body() { return body; }
    SceneObject& Object() const { return owner.Object(); }
    /// The bone that follows it, if it is a limb of a ragdoll.
    const Skeleton::Joint* Joint() const { return joint; }
    int Layer() const { return body.getUserIndex(); }
    /// How many ancestors its object has.
    int Depth() const { return depth; }

    /// `ground` is what its wheels stand on, and what its centre must not have passed through.
    void BeforeStep(ColliderIndex& colliders, LayerMask ground);
    void AfterStep(ColliderIndex& colliders, LayerMask ground);

private:
    void Rebuild(Forms& forms);
    void StopAtSurfaces(ColliderIndex& colliders, LayerMask ground);
    void StayAwakeIfMoving();

    RigidBody& owner;
    btDynamicsWorld& world;
    Skeleton::Joint* joint;
    std::vector<Form> parts;
    std::unique_ptr<btCompoundShape> compound = std::make_unique<btCompoundShape>(false);
    btRigidBody body{1.0F, nullptr, compound.get()};
    std::unique_ptr<Suspension> suspension;
    Vec3 massCenter{0};  ///< From its object's origin, turned with it but not scaled.
    Vec3 scale{1};
    Vec3 stepStart{0};
    btTransform restingPlace = btTransform::getIdentity();
    float thickness = 0;  ///< Its smallest extent.
    int depth = 0;
    bool reshaped = true;
    bool displaced = true;
    bool stepped = false;
};

}  // namespace engine::physics
