#pragma once

#include "engine/input/Keys.h"
#include "engine/vehicle/Vehicle.h"
#include "support/GameTest.h"

namespace game {

/// The driving level, with the car at its start.
class CarTest : public GameTest {
protected:
    static constexpr float padHeight = 200;

    CarTest() { Play("load Road\nwait 0.5"); }

    Vehicle& Car() const { return Object("Car").Get<Vehicle>(); }
    Keys& Keyboard() { return GetWorld().Use<Keys>(); }

    /// A paved plain high above the level.
    void GoToSkidPad() {
        Play("spawn \"Skid Pad\" 0 {} 0", padHeight);
        Car().PutAt({0, padHeight, -1000}, FromEuler({0, 0, 0}));
        Play("wait 1");
    }
};

}  // namespace game
