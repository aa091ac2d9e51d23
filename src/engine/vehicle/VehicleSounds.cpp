/*
 * Each frame this derives the pitch and volume of the three sources from the vehicle's speed,
 * effort and brakes and from one rear wheel. The revs and the skid are eased from frame to frame,
 * so that a change of gear glides.
 */
#include "engine/vehicle/VehicleSounds.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

constexpr float easingRate = 7.0F;
constexpr float idleVolume = 0.55F;
constexpr float coastingRevs = 0.8F;
constexpr float loudestRolling = 100.0F;  // km/h
/// Metres per second of sideways slip at which tyres begin to be heard, and are at their loudest.
constexpr float quietSlip = 1.5F;
constexpr float loudSlip = 5.0F;

}  // namespace

void VehicleSounds::Describe(Type<VehicleSounds>& type) {
    type.FIELD(engine).FIELD(rolling).FIELD(skidding).FIELD(gears).FIELD(highestPitch);
    type.FIELD(vehicle).FIELD(revs).FIELD(skid);
}

float VehicleSounds::WantedRevs() const {
    const float speed = vehicle->Speed();
    // This finds the first gear whose top lies above the speed. At full effort 57 km/h gives 57 /
    // 58, nearly 1, and 58 km/h gives 58 / 92, about 0.63. Past the last gear the share stays 1.
    const auto gear = std::ranges::upper_bound(gears, speed);
    return (gear == gears.end() ? 1 : speed / *gear) * glm::mix(coastingRevs, 1.0F, vehicle->Effort());
}

void VehicleSounds::OnFrame() {
    const WheelCollider& rear = *vehicle->wheels[Vehicle::wheelCount - 1];
    const float pace = rear.Ground() ? std::min(vehicle->Speed() / loudestRolling, 1.0F) : 0;
    // Only the full brake counts as locked wheels, as when parked or with the pedal fully against
    // the motion.
    const float braking = rear.brakeTorque >= vehicle->maxBrakeTorque ? pace : 0;
    // A frame of a third of a second would give 7 / 3 and overshoot without the cap.
    const float ease = std::min(easingRate * DeltaTime(), 1.0F);
    revs = glm::mix(revs, WantedRevs(), ease);
    skid = glm::mix(skid, std::max(glm::smoothstep(quietSlip, loudSlip, rear.SidewaysSlip()), braking), ease);

    engine->SetPitch(glm::mix(1.0F, highestPitch, revs));
    engine->SetVolume(vehicle->IsRunning() ? glm::mix(idleVolume, 1.0F, revs) : 0);
    rolling->SetVolume(pace);
    skidding->SetVolume(skid);
    // While time stands still the easing is 0 and the volumes stay where they were, so only muting
    // silences them.
    engine->mute = rolling->mute = skidding->mute = GetWorld().clock.scale == 0;
}

}  // namespace engine
