/*
 * Holds the settings and the last known state of a wheel, and ties it to the body that it carries.
 * That body is looked up anew at each call, is reshaped when the wheel is enabled or disabled, and
 * is woken when the wheel is driven.
 */
#include "engine/physics/WheelCollider.h"

#include "engine/assets/Assets.h"
#include "engine/physics/RigidBody.h"

namespace engine {

void FrictionCurve::Describe(Type<FrictionCurve>& type) {
    type.FIELD(grip).FIELD(slidingGrip).FIELD(slidingSlip).FIELD(stiffness);
}

float FrictionCurve::At(float slip) const {
    return stiffness * glm::mix(grip, slidingGrip, slip < slidingSlip ? slip / slidingSlip : 1.0F);
}

void WheelCollider::Describe(Type<WheelCollider>& type) {
    type.FIELD(radius).FIELD(restLength).FIELD(spring).FIELD(compressionDamping).FIELD(reboundDamping);
    type.FIELD(mostForce).FIELD(rollInfluence).FIELD(forwardFriction).FIELD(sidewaysFriction);
    type.PROPERTY(driveTorque, DriveTorque, SetDriveTorque).FIELD(brakeTorque).FIELD(steerAngle);
    type.FIELD(ground).FIELD(springLength).FIELD(rolled).FIELD(forwardSlip).FIELD(sidewaysSlip);
}

void WheelCollider::Validate() const {
    if (!Body()) throw Fault("a wheel needs a RigidBody above it");
    if (radius <= 0 || restLength <= 0) throw Fault("'radius' and 'restLength' must be above 0");
}

Pose WheelCollider::Hub() const {
    return {Object().LocalPosition() - axis::up * springLength, FromEuler({rolled, steerAngle, 0})};
}

void WheelCollider::SetDriveTorque(float torque) {
    driveTorque = torque;
    // A torque of 0 wakes nothing, so a sleeping body is left asleep.
    if (RigidBody* body = torque != 0 ? Body() : nullptr) body->Wake();
}

void WheelCollider::ReshapeBody() const {
    if (RigidBody* body = Body()) body->Reshape();
}

RigidBody* WheelCollider::Body() const {
    // Starts at the parent, so a RigidBody on the wheel's own object does not count.
    for (const SceneObject* above = Object().Parent(); above; above = above->Parent()) {
        if (auto* body = above->Find<RigidBody>()) return body;
    }
    return nullptr;
}

}  // namespace engine
