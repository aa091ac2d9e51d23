#pragma once

#include "bake/frame/Job.h"

namespace bake {

/// Loads a scene and its scenery, and writes down which files that took; see `Preloads`.
void BakePreloads(Job& job);

}  // namespace bake
