#pragma once

#include "bake/frame/Job.h"

namespace bake {

/// Makes a scene's `NavigationMesh`, if it has anything to walk on.
void BakeNavigation(Job& job);

}  // namespace bake
