#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/vehicle/Vehicle.h"

namespace engine {

/// Plays three looping sources to suit the `Vehicle` of its object. They fall silent while time stands still.
class VehicleSounds final : public Component {
public:
    static void Describe(Type<VehicleSounds>& type);

private:
    void OnCreate() override { vehicle = Object().Get<Vehicle>(); }
    void OnFrame() override;
    /// From 0, idling, to 1, about to change up.
    float WantedRevs() const;

    Ref<AudioSource> engine;  ///< Recorded idling.
    Ref<AudioSource> rolling;
    Ref<AudioSource> skidding;
    List<float> gears{30, 58, 92, 140};  ///< The km/h at which each is at its highest.
    float highestPitch = 2.8F;

    Ref<Vehicle> vehicle;
    float revs = 0.0F;
    float skid = 0.0F;
};

}  // namespace engine
