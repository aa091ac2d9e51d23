#pragma once

#include "engine/base/FunctionRef.h"
#include "engine/graphics/DrawList.h"
#include "engine/renderer/View.h"

namespace engine {

class Effects;

/// Adds a quad that faces the eye for each particle in view, far effects first. Positions are taken from the
/// eye, and colours are multiplied by their opacity, so that glows and smoke can share one draw call. Each
/// particle is lit where it is.
void GatherParticles(DrawList& list, const Effects& effects, const View& view,
                     FunctionRef<Vec3(Vec3 place)> lightAt);

}  // namespace engine
