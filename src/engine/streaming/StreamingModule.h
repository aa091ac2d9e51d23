/*
 * Declares the call that equips a world for streaming content.
 */
#pragma once

#include "engine/world/World.h"

namespace engine {

void AddStreaming(World& world);

}  // namespace engine
