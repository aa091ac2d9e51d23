#pragma once

#include "bake/frame/Job.h"

namespace bake {

/// Draws each model that the recipe lists into the texture "Icons/NAME" (docs/items.md).
void BakeIcons(Job& job);

}  // namespace bake
