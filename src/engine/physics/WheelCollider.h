#pragma once

#include <optional>

#include "engine/physics/Collider.h"

namespace engine {

namespace physics {
class Suspension;
}

/// How hard a tyre holds in one direction, as a multiple of the load on it.
struct FrictionCurve {
    static void Describe(Type<FrictionCurve>& type);

    /// `slip` is the speed at which the rubber moves over the ground, in metres per second.
    float At(float slip) const;

    float grip = 1.5F;         ///< Without slip,
    float slidingGrip = 1.2F;  ///< and from `slidingSlip` on.
    float slidingSlip = 8.0F;
    float stiffness = 1.0F;  ///< Multiplies the whole curve.
};

/// A sprung wheel that carries the `RigidBody` above it in the tree. It hangs from its object's origin, and
/// finds the ground by a ray: nothing runs into it.
class WheelCollider final : public Component {
public:
    static void Describe(Type<WheelCollider>& type);
    void Validate() const override;

    /// What it stood on at the last physics step; none in the air.
    Collider* Ground() const { return ground.Get(); }
    /// How fast it slides sideways, in metres per second.
    float SidewaysSlip() const { return sidewaysSlip; }
    /// Where its hub is and how it is turned, seen from its object's parent.
    Pose Hub() const;

    /// Newton metres; negative drives backwards. It does not brake while it is driven.
    float DriveTorque() const { return driveTorque; }
    void SetDriveTorque(float torque);
    float brakeTorque = 0.0F;
    float steerAngle = 0.0F;  ///< Degrees to the right.

    float radius = 0.4F;
    float restLength = 0.35F;  ///< Of the spring without load.
    // For each kilogram of the body.
    float spring = 35.0F;
    float compressionDamping = 3.0F;
    float reboundDamping = 4.0F;
    float mostForce = 30'000.0F;  ///< Newtons that the spring can bear.
    /// The share of the cornering force that leans the body over. Near 1 a sharp turn overturns it.
    float rollInfluence = 0.1F;
    FrictionCurve forwardFriction;
    FrictionCurve sidewaysFriction;

private:
    friend class physics::Suspension;

    void OnEnable() override { ReshapeBody(); }
    void OnDisable() override { ReshapeBody(); }
    void ReshapeBody() const;
    RigidBody* Body() const;

    float driveTorque = 0.0F;
    Ref<Collider> ground;
    float springLength = 0.0F;
    float rolled = 0.0F;  ///< Degrees.
    float forwardSlip = 0.0F;
    float sidewaysSlip = 0.0F;
};

}  // namespace engine
