#pragma once

#include "bake/models/Shape.h"
#include "engine/animation/Rig.h"
#include "engine/geometry/Model.h"

namespace bake::models {

/// Applies a part's `rig` and `bone`.
void Tie(Shape& shape, const Node& part);

/// The `rig` that the shape's parts name, if any.
const Node* RigOf(const Shape& shape);

/// Gives each corner the nearest two of its facet's bones.
void Weigh(Shape& shape, const Rig& rig);

std::vector<Model::Joint> JointsOf(const Rig& rig);

}  // namespace bake::models
