#pragma once

#include "bake/frame/Step.h"

namespace bake {

/// Everything that the game's content goes through.
const std::vector<Step>& GameSteps();

}  // namespace bake
