#pragma once

#include "bake/models/Shape.h"
#include "engine/geometry/Model.h"

namespace bake::models {

/// Gives `shape` its normals, remaining uv and occlusion, and welds it into one mesh for each material.
Model Finish(Shape shape);

}  // namespace bake::models
