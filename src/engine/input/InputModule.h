#pragma once

namespace engine {

class World;

/// Adds `Touches`, `Keys`, `Gamepad` and `ActionMaps`.
void AddInput(World& world);

}  // namespace engine
