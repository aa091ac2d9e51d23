#pragma once

#include "game/Prelude.h"

namespace game {

/// The address of the scene that every run begins in.
inline constexpr const char* firstScene = "Start";

/// Makes the game's components known to a world that already has the engine.
void AddGame(World& world);

}  // namespace game
