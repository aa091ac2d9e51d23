#pragma once

#include "engine/vehicle/Vehicle.h"

namespace engine {

/// Puts the `Vehicle` of its object back on its wheels, a little way back along its own track, when it has
/// been overturned, falling or wedged for a while.
class VehicleRescue final : public Component {
public:
    static void Describe(Type<VehicleRescue>& type);

private:
    /// Somewhere that it drove through, upright and on all its wheels.
    struct Mark {
        static void Describe(Type<Mark>& type);

        Vec3 position{0};
        Vec3 forward = axis::forward;
    };

    void OnStart() override;
    void OnPhysicsStep() override;

    float patience = 3.5F;  ///< Seconds.
    float spacing = 10.0F;  ///< Metres between marks. It is put on the last but one.
    Event onRescue;

    Ref<Vehicle> vehicle;
    Mark last;
    Mark lastButOne;
    float helplessFor = 0.0F;
};

}  // namespace engine
