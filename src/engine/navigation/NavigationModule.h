#pragma once

namespace engine {

class World;

/// Needs `Assets`, `Scenes` and `Physics`.
void AddNavigation(World& world);

}  // namespace engine
