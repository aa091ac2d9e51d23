/*
 * Moves an upright capsule through the physics scene by handing its shape and stance to a
 * `physics::Walker`, and writes the result back to the object. Footing and last position carry
 * over from one `Move` to the next.
 */
#include "engine/physics/CharacterController.h"

#include "engine/assets/Assets.h"
#include "engine/physics/inner/Simulation.h"
#include "engine/physics/inner/Walker.h"

namespace engine {

void CharacterController::Describe(Type<CharacterController>& type) {
    type.Extends<CapsuleCollider>().FIELD(stepHeight).FIELD(slopeLimit);
    type.READ_ONLY(speed, Speed).READ_ONLY(supported, IsSupported);
}

void CharacterController::Move(Vec3 motion) {
    // Cleared before the early returns, so a call that goes nowhere leaves no old speed behind.
    speed = 0;
    if (!IsLive() || motion == Vec3(0)) return;
    if (!std::isfinite(glm::length(motion))) throw Fault("a character cannot move by {}", ToText(motion));

    const Pose pose = Object().WorldPose();
    // Something else has moved the object since, so the old ground height no longer applies.
    if (pose.position != lastPosition) footing.reset();

    physics::Simulation& simulation = Use<Physics>().Inner();
    // The capsule is itself among the colliders and would otherwise be in its own way.
    const physics::Filter obstacles{.solids = simulation.meetings.Of(Object().Layer()),
                                    .exceptCollider = this};
    const physics::Walker walker(simulation.colliders, obstacles,
                                 {LocalShape().Scaled(pose.scale), stepHeight, slopeLimit});
    const Vec3 center = pose.Apply(Center());
    const physics::Stance start = walker.Free({center, footing});
    const physics::Stance end = walker.Move(start, motion);

    footing = end.footing;
    if (end.center != center) Object().SetPosition(pose.position + (end.center - center));
    lastPosition = Object().Position();
    // Measured from the freed stance, so the shift made by `Free` moves the object but does not
    // count as speed.
    const Vec3 moved = end.center - start.center;
    if (DeltaTime() > 0) speed = glm::length(Vec2(moved.x, moved.z)) / DeltaTime();
}

void CharacterController::Validate() const {
    if (Along() != Axis::y) throw Fault("a CharacterController stands along y");
}

void CharacterController::OnDisable() {
    CapsuleCollider::OnDisable();
    speed = 0;
    footing.reset();
}

}  // namespace engine
