#pragma once

#include <BulletDynamics/Vehicle/btRaycastVehicle.h>

#include "engine/physics/WheelCollider.h"
#include "engine/physics/inner/ColliderIndex.h"

namespace engine::physics {

/// The wheels of one body, as Bullet's raycast vehicle. Between steps the components hold the truth.
class Suspension final : private btVehicleRaycaster {
public:
    /// None if `owner` has no live wheel. `massCenter` is where `chassis` has its origin, seen from `owner`.
    static std::unique_ptr<Suspension> Of(RigidBody& owner, btRigidBody& chassis, Vec3 massCenter);

    Suspension(btRigidBody& body, std::vector<WheelCollider*> carried);

    /// Gives the chassis the impulses of springs and tyres for one step.
    void Push(ColliderIndex& index, LayerMask ground);

private:
    void* castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) override;
    void HandOver(const WheelCollider& wheel, btWheelInfo& info) const;
    void TakeBack(WheelCollider& wheel, const btWheelInfo& info) const;

    btRigidBody& chassis;
    btRaycastVehicle vehicle;
    std::vector<WheelCollider*> wheels;

    // During a push.
    ColliderIndex* colliders = nullptr;
    Filter filter;
    std::size_t raysCast = 0;  ///< Bullet casts one for each wheel, in their order.
};

}  // namespace engine::physics
