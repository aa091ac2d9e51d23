#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/inner/Motion.h"

namespace engine::physics {

/// The simulated bodies on the bones of one skeleton, and the joints between them.
class Ragdoll {
public:
    Ragdoll(const Skeleton& bones, btDynamicsWorld& dynamicsWorld) : skeleton(bones), world(dynamicsWorld) {}
    Ragdoll(const Ragdoll&) = delete;
    Ragdoll& operator=(const Ragdoll&) = delete;
    ~Ragdoll() { Unjoin(); }

    const Skeleton& GetSkeleton() const { return skeleton; }
    bool IsEmpty() const { return limbs.empty(); }

    void Add(Motion& limb);
    void Remove(Motion& limb);

    /// After that of its limbs.
    void BeforeStep();

private:
    void Join();
    void Unjoin();
    Motion* LimbAbove(const Motion& limb) const;
    void ShareBlows();
    void StayAwakeIfMoving();
    /// The mean over its limbs, by mass.
    btVector3 Mean(const btVector3& (btRigidBody::*of)() const) const;
    float Mass() const;

    const Skeleton& skeleton;
    btDynamicsWorld& world;
    std::vector<Motion*> limbs;
    std::vector<std::unique_ptr<btGeneric6DofSpring2Constraint>> joints;
    btVector3 restingPlace{0, 0, 0};
    bool joined = false;
};

}  // namespace engine::physics
