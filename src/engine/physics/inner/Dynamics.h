#pragma once

#include <btBulletDynamicsCommon.h>

#include <list>

#include "engine/physics/inner/Meetings.h"
#include "engine/physics/inner/Ragdoll.h"

namespace engine::physics {

/// Bullet's world: the bodies that are simulated, and every other solid as an obstacle to them.
/// It is only stepped while a body is awake.
class Dynamics : private btOverlapFilterCallback {
public:
    Dynamics(ColliderIndex& index, const Meetings& layers);

    std::unique_ptr<Motion> Start(RigidBody& body);
    void Stop(std::unique_ptr<Motion> motion);

    /// Adds, moves or removes the obstacle that stands for a collider which has changed.
    void Follow(Proxy& proxy);
    void Forget(Proxy& proxy);

    void Step();

private:
    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override;
    Ragdoll& RagdollOf(const Motion& limb);
    void WakeAround(const btCollisionObject& object);

    ColliderIndex& colliders;
    const Meetings& meetings;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<Motion*> motions;  ///< Those higher in the scene's tree first.
    std::list<Ragdoll> ragdolls;
};

}  // namespace engine::physics
