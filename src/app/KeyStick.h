#pragma once

#include "engine/ui/TouchArea.h"
#include "engine/world/World.h"

namespace app {

/// Plays W, A, S and D as a finger on the left half of the screen, so that the game sees only touches.
class KeyStick {
public:
    KeyStick(engine::World& played, int fingerId) : world(played), finger(fingerId) {}

    /// Before each frame. `direction` has x to the right and y forward, and is zero while no key is held.
    void Push(engine::Vec2 direction);

private:
    engine::World& world;
    int finger;
    engine::Ref<engine::TouchArea> area;  ///< What the finger is on.
};

}  // namespace app
