#pragma once

namespace engine {

class World;

void AddAnimation(World& world);

}  // namespace engine
