#pragma once

#include "bake/frame/Job.h"

namespace bake {

/// Makes the `Scenery` of a scene that has static renderers.
void BakeScenery(Job& job);

}  // namespace bake
