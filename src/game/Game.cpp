#include "game/Game.h"

#include "engine/world/Reflect.h"
#include "engine/world/World.h"

namespace game {

void AddGame(World& world) { [[maybe_unused]] ComponentClasses& classes = world.classes; }

}  // namespace game
