/*
 * Runs Bullet's raycast vehicle for the wheel components of one body. Push copies the components'
 * settings into Bullet's wheel records, lets Bullet cast its rays through castRay and push the
 * chassis, and then writes spring length, rolling and slip back. The slip and spring load left by
 * one push set the friction limits of the next. Components and records are matched by position
 * alone, so both lists must keep the same order.
 */
#include "engine/physics/inner/Suspension.h"

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/RigidBody.h"
#include "engine/world/Clock.h"

namespace engine::physics {

std::unique_ptr<Suspension> Suspension::Of(RigidBody& owner, btRigidBody& chassis, Vec3 massCenter) {
    std::vector<WheelCollider*> wheels = owner.Object().FindAllInTree<WheelCollider>();
    // A wheel further down the tree may belong to another body.
    std::erase_if(wheels, [&](const auto* wheel) { return !wheel->IsLive() || wheel->Body() != &owner; });
    if (wheels.empty()) return nullptr;

    auto suspension = std::make_unique<Suspension>(chassis, wheels);
    const Pose body{owner.Object().Position(), owner.Object().Rotation()};
    for (const WheelCollider* wheel : wheels) {
        // Measured from the mass centre: a wheel 0.2 below the owner, whose mass centre is 0.3
        // above it, is mounted at -0.5.
        const Vec3 mount = body.Unapply(wheel->Object().Position()) - massCenter;
        suspension->vehicle
            .addWheel(ToBullet(mount), ToBullet(-axis::up), ToBullet(-axis::right), wheel->restLength,
                      wheel->radius, {}, false)
            // Bullet leaves it unset until the first step, and the grip of that step is figured from it.
            .m_wheelsSuspensionForce = 0;
    }
    return suspension;
}

Suspension::Suspension(btRigidBody& body, std::vector<WheelCollider*> carried)
    : chassis(body), vehicle({}, &body, this), wheels(std::move(carried)) {
    // Right, up and forward are x, y and z. TakeBack relies on it when it reads x as sideways and
    // z as forward.
    vehicle.setCoordinateSystem(0, 1, 2);
}

void Suspension::Push(ColliderIndex& index, LayerMask ground) {
    colliders = &index;
    filter = {.solids = ground, .exceptSimulated = true};
    raysCast = 0;
    int number = 0;
    for (const WheelCollider* wheel : wheels) HandOver(*wheel, vehicle.getWheelInfo(number++));
    vehicle.updateVehicle(Clock::physicsStep);
    number = 0;
    for (WheelCollider* wheel : wheels) TakeBack(*wheel, vehicle.getWheelInfo(number++));
}

void* Suspension::castRay(const btVector3& from, const btVector3& to, btVehicleRaycasterResult& result) {
    const Course course{Direction(FromBullet(to - from)), from.distance(to)};
    const std::optional<Hit> hit = colliders->Pierce(FromBullet(from), course, filter);
    // Bullet does not say which wheel it casts for, so the count has to tell. A miss clears the
    // ground, which later zeroes the slip.
    wheels.at(raysCast++)->ground = hit ? hit->collider : nullptr;
    if (!hit) return nullptr;
    result.m_hitPointInWorld = ToBullet(hit->point);
    result.m_hitNormalInWorld = ToBullet(hit->normal);
    result.m_distFraction = hit->distance / course.length;
    return hit->collider;
}

void Suspension::HandOver(const WheelCollider& wheel, btWheelInfo& info) const {
    info.m_suspensionStiffness = wheel.spring;
    info.m_wheelsDampingCompression = wheel.compressionDamping;
    info.m_wheelsDampingRelaxation = wheel.reboundDamping;
    info.m_maxSuspensionForce = wheel.mostForce;
    info.m_rollInfluence = wheel.rollInfluence;
    info.m_steering = glm::radians(wheel.steerAngle);

    // Bullet knows one limit for both directions. It gets the sideways one, and the other caps what is asked.
    info.m_frictionSlip = wheel.sidewaysFriction.At(wheel.sidewaysSlip);
    // The load is what the spring bore in the last step, as Bullet figures the new one during the
    // update. With a load of 3000 and a friction of 1.2, `most` is 3600: a torque of 2000 on a
    // radius of 0.4 asks for 5000 and gets 3600.
    const float load = std::min(info.m_wheelsSuspensionForce, wheel.mostForce);
    const float most = std::max(wheel.forwardFriction.At(wheel.forwardSlip) * load, 0.0F);
    info.m_engineForce = std::clamp(wheel.driveTorque / wheel.radius, -most, most);
    // Bullet takes the drive as a force but the brake as an impulse, hence the factor.
    info.m_brake = std::min(wheel.brakeTorque / wheel.radius, most) * Clock::physicsStep;
}

void Suspension::TakeBack(WheelCollider& wheel, const btWheelInfo& info) const {
    const btVector3 arm = info.m_raycastInfo.m_contactPointWS - chassis.getCenterOfMassPosition();
    // Undoes the chassis's turn and the steering, which leaves the velocity in the wheel's own
    // axes.
    const Vec3 velocity =
        glm::conjugate(FromBullet(chassis.getOrientation()) * FromEuler({0, wheel.steerAngle, 0})) *
        FromBullet(chassis.getVelocityInLocalPoint(arm));
    wheel.springLength = info.m_raycastInfo.m_suspensionLength;
    wheel.rolled =
        std::fmod(wheel.rolled + glm::degrees(velocity.z * Clock::physicsStep / wheel.radius), 360.0F);
    wheel.sidewaysSlip = wheel.ground ? std::abs(velocity.x) : 0;
    // Bullet's skid info is 1 at full grip and less when the tyre slides: 10 metres a second at
    // 0.8 make a slip of 2.
    wheel.forwardSlip = wheel.ground ? std::abs(velocity.z) * (1 - info.m_skidInfo) : 0;
}

}  // namespace engine::physics
