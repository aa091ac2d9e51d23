#pragma once

#include "engine/ui/Control.h"
#include "engine/world/World.h"

namespace app {

/// Plays W, A, S and D as a finger on the left half of the screen, and Shift as the same finger on the run
/// button, so that the game sees only touches and the mouse stays free to look meanwhile.
class KeyStick {
public:
    KeyStick(engine::World& played, int fingerId) : world(played), finger(fingerId) {}

    /// Before each frame. `direction` has x to the right and y forward, and is zero while no key is held.
    /// While `run` is held the finger holds the run button instead, as a thumb leaves the stick for it,
    /// unless that is hidden or covered.
    void Push(engine::Vec2 direction, bool run);

private:
    engine::World& world;
    int finger;
    engine::Ref<engine::Control> held;  ///< What the finger is on.
};

}  // namespace app
