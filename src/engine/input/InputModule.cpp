#include "engine/input/InputModule.h"

#include "engine/input/Keys.h"
#include "engine/input/Touches.h"
#include "engine/world/World.h"

namespace engine {

void AddInput(World& world) {
    world.services.Add<Touches>();
    world.services.Add<Keys>();
}

}  // namespace engine
