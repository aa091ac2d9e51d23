/*
 * Each physics step this lays marks where the vehicle stands level on all its wheels, and counts
 * how long it has been helpless without a break. When the count reaches the patience, the vehicle
 * goes back to the older of two marks.
 */
#include "engine/vehicle/VehicleRescue.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

/// The height of its up direction below which it lies on its side, and above which it stands level.
constexpr float overturned = 0.5F;
constexpr float level = 0.97F;
constexpr float standstill = 2.0F;  // km/h
constexpr float dropHeight = 0.3F;

}  // namespace

void VehicleRescue::Mark::Describe(Type<Mark>& type) { type.FIELD(position).FIELD(forward); }

void VehicleRescue::Describe(Type<VehicleRescue>& type) {
    type.FIELD(patience).FIELD(spacing).FIELD(onRescue);
    type.FIELD(vehicle).FIELD(last).FIELD(lastButOne).FIELD(helplessFor);
}

void VehicleRescue::OnStart() {
    vehicle = Object().Get<Vehicle>();
    // Until new marks are laid, a rescue leads back to the start.
    last = lastButOne = {Object().Position(), Object().Forward()};
}

void VehicleRescue::OnPhysicsStep() {
    const SceneObject& object = Object();
    const auto grounded =
        std::ranges::count_if(vehicle->wheels, [](const auto& wheel) { return wheel->Ground() != nullptr; });
    if (grounded == Vehicle::wheelCount && object.Up().y > level &&
        glm::distance(object.Position(), last.position) > spacing)
        lastButOne = std::exchange(last, {object.Position(), object.Forward()});

    // Effort is 0 when parked, braking or without power, so merely standing there is not being
    // wedged.
    const bool wedged = vehicle->Effort() > 0 && vehicle->Speed() < standstill;
    const bool helpless = wedged || grounded == 0 || object.Up().y < overturned;
    helplessFor = helpless ? helplessFor + Clock::physicsStep : 0;
    if (helplessFor < patience) return;

    // After the drop the wheels may still be in the air, and without this the next step would
    // rescue it again.
    helplessFor = 0;
    // Both marks are now the same, so another rescue soon after returns here.
    last = lastButOne;
    vehicle->PutAt(last.position + axis::up * dropHeight,
                   LookRotation(last.forward).value_or(Quat(1, 0, 0, 0)));
    onRescue.Fire(*this);
}

}  // namespace engine
