#pragma once

#include "bake/frame/Job.h"

namespace bake {

/// Makes the PNG files of one recipe. See docs/textures.md.
void BakeTextures(Job& job);

}  // namespace bake
