#pragma once

namespace engine {

class World;

/// Adds `Touches` and `Keys`.
void AddInput(World& world);

}  // namespace engine
