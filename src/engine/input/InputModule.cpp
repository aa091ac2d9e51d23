#include "engine/input/InputModule.h"

#include "engine/input/Actions.h"
#include "engine/input/Gamepad.h"
#include "engine/input/Keys.h"
#include "engine/input/Touches.h"
#include "engine/world/World.h"

namespace engine {

void AddInput(World& world) {
    world.services.Add<Touches>();
    const auto& keys = world.services.Add<Keys>();
    const auto& gamepad = world.services.Add<Gamepad>();
    // After the devices, so that it sees this frame's reports.
    world.services.Add<ActionMaps>(keys, gamepad);
}

}  // namespace engine
