#pragma once

#include <cstddef>

#include "engine/base/FunctionRef.h"

namespace engine {

/// Calls `work` for 0 to `count` - 1 on all cores, in no certain order. The first exception is raised again
/// here.
void ParallelFor(std::size_t count, FunctionRef<void(std::size_t)> work);

}  // namespace engine
