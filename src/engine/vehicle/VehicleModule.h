/*
 * Declares the one call that adds the vehicle components to a world.
 */
#pragma once

#include "engine/world/World.h"

namespace engine {

void AddVehicles(World& world);

}  // namespace engine
