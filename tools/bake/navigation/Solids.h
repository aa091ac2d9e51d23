#pragma once

#include "bake/frame/Job.h"
#include "engine/base/Math.h"

namespace bake {

using Triangle = std::array<Vec3, 3>;

/// The surfaces of the scene's solid colliders that stay where they are.
std::vector<Triangle> GatherSolids(Job& job);

}  // namespace bake
