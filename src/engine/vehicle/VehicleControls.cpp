/*
 * Each frame this overwrites the vehicle's steering and pedal with what the controls and keys hold
 * at that moment.
 */
#include "engine/vehicle/VehicleControls.h"

#include "engine/assets/Assets.h"
#include "engine/input/Keys.h"

namespace engine {

void VehicleControls::Describe(Type<VehicleControls>& type) {
    type.FIELD(vehicle).FIELD(left).FIELD(right).FIELD(gas).FIELD(brake);
}

void VehicleControls::OnFrame() {
    const auto& keys = Use<Keys>();
    const auto held = [&](const Ref<Control>& control, std::string_view letter, std::string_view arrow) {
        return control->IsHeld() || keys.IsHeld(letter) || keys.IsHeld(arrow) ? 1.0F : 0.0F;
    };
    // Both sides held at once cancel out to 0.
    vehicle->steering = held(right, "D", "Right") - held(left, "A", "Left");
    // The brake wins when the gas is held too.
    vehicle->pedal = held(brake, "S", "Down") > 0 ? -1.0F : held(gas, "W", "Up");
    if (keys.WasPressed("R")) vehicle->AskForRestore();
}

void VehicleControls::OnDisable() {
    // Otherwise a pedal held at that moment would stay down.
    if (vehicle) vehicle->steering = vehicle->pedal = 0;
}

}  // namespace engine
