#pragma once

namespace engine {

class World;

/// Cameras, lights, models and their materials. Needs `Assets` and `Screen`.
void AddGraphics(World& world);

}  // namespace engine
