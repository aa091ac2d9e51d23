/*
 * Holds what is set on a body, and owns its Motion while it is live and not kinematic. Setters
 * store their value first and then tell the Motion, if there is one, so a body can be set up
 * before it is simulated. Refresh starts and stops the Motion.
 */
#include "engine/physics/RigidBody.h"

#include "engine/assets/Assets.h"
#include "engine/physics/inner/Simulation.h"

namespace engine {

void RigidBody::Describe(Type<RigidBody>& type) {
    type.PROPERTY(mass, Mass, SetMass).PROPERTY(gravity, HasGravity, SetGravity);
    type.PROPERTY(kinematic, IsKinematic, SetKinematic).READ_ONLY(asleep, IsAsleep);
    type.PROPERTY(velocity, Velocity, SetVelocity).PROPERTY(spin, Spin, SetSpin);
    type.FIELD(drag).FIELD(spinDrag).FIELD(upright);
}

RigidBody::RigidBody() = default;
RigidBody::~RigidBody() = default;

void RigidBody::SetMass(float kilograms) {
    // Written this way round to refuse NaN as well, since NaN > 0 is false.
    if (!(kilograms > 0)) throw Fault("a mass must be above 0, not {}", kilograms);
    mass = kilograms;
    Reshape();
}

void RigidBody::SetGravity(bool on) {
    gravity = on;
    Wake();
}

void RigidBody::SetKinematic(bool on) {
    kinematic = on;
    if (kinematic) velocity = spin = Vec3(0);
    Refresh();
}

bool RigidBody::IsAsleep() const { return motion && motion->IsAsleep(); }

void RigidBody::SetVelocity(Vec3 value) {
    if (kinematic) return;
    velocity = value;
    Wake();
}

void RigidBody::SetSpin(Vec3 value) {
    if (kinematic) return;
    spin = value;
    Wake();
}

void RigidBody::AddForce(Vec3 force) { AddImpulse(force * Clock::physicsStep); }
// An impulse of 6 on a mass of 2 adds 3 to the velocity. On a kinematic body SetVelocity drops it.
void RigidBody::AddImpulse(Vec3 impulse) { SetVelocity(velocity + impulse / mass); }

void RigidBody::OnObjectChanged() {
    if (motion) motion->MarkDisplaced();
}

void RigidBody::Refresh() {
    if (Skeleton::Joint* joint = Skeleton::Joint::Of(Object()); joint && joint->IsLoose() == kinematic) {
        joint->SetLoose(!kinematic);
        for (Collider* collider : Object().FindAllInTree<Collider>()) collider->Refile();
    }
    const bool wanted = IsLive() && !kinematic;
    // Without a change the Motion stays as it is, and the colliders need not be told.
    if (wanted == IsSimulated()) return;
    physics::Dynamics& dynamics = Use<Physics>().Inner().dynamics;
    if (wanted) {
        motion = dynamics.Start(*this);
    } else {
        // The move empties `motion`, so IsSimulated is already false when the colliders are told
        // below.
        dynamics.Stop(std::move(motion));
    }
    // Its colliders are obstacles to other bodies only while it is not simulated.
    for (Collider* collider : Object().FindAllInTree<Collider>()) collider->OnObjectChanged();
}

void RigidBody::Reshape() {
    if (motion) motion->MarkReshaped();
}

void RigidBody::Wake() {
    if (motion) motion->Wake();
}

}  // namespace engine
