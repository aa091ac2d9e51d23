/*
 * Keeps the parent's pose from one physics step, and at each frame blends from it towards the
 * parent's present pose.
 */
#include "engine/physics/SmoothFollower.h"

#include "engine/assets/Assets.h"

namespace engine {

void SmoothFollower::Describe(Type<SmoothFollower>& type) { type.FIELD(from); }

void SmoothFollower::Validate() const { Followed(); }

const Pose& SmoothFollower::Followed() const {
    if (!Object().Parent()) throw Fault("a SmoothFollower needs a parent to follow");
    return Object().Parent()->WorldPose();
}

void SmoothFollower::OnPhysicsStep() {
    from = Followed().position;
    turnedFrom = Followed().rotation;
}

// With a step of 0.02 and a time of 1.01 the remainder is 0.01 and the share 0.5, halfway between
// the two poses.
void SmoothFollower::OnFrame() {
    // Steps fall on the whole multiples of their length.
    const float share =
        static_cast<float>(std::fmod(GetWorld().clock.time, Clock::physicsStep)) / Clock::physicsStep;
    Object().SetPosition(glm::mix(from, Followed().position, share));
    Object().SetRotation(Blend(turnedFrom, Followed().rotation, share));
}

}  // namespace engine
