#pragma once

#include "engine/ui/Control.h"
#include "engine/vehicle/Vehicle.h"

namespace engine {

/// Steers a vehicle by four controls on the screen, or by W A S D and the arrow keys; R asks for a restore.
/// Put it on the panel of those controls: while that is hidden, the keys do nothing either.
class VehicleControls final : public Component {
public:
    static void Describe(Type<VehicleControls>& type);

    Ref<Vehicle> vehicle;
    Ref<Control> left;
    Ref<Control> right;
    Ref<Control> gas;
    Ref<Control> brake;

private:
    void OnFrame() override;
    void OnDisable() override;
};

}  // namespace engine
