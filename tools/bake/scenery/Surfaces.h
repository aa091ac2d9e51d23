#pragma once

#include "bake/scenery/Lighting.h"

namespace bake {

/// Works out `lighting.surfaces`: the lamps with their shadows, the sky, and two bounces.
void LightSurfaces(Lighting& lighting);

}  // namespace bake
