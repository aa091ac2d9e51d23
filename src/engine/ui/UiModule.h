#pragma once

namespace engine {

class World;

/// Canvases and all that goes on them. Needs `Assets`, `Screen`, `Touches` and `Graphics`.
void AddUi(World& world);

}  // namespace engine
