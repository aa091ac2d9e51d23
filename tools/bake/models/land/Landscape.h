#pragma once

#include "bake/models/Build.h"

// The shapes of the recipe language that are made from a `Land`.

namespace bake::models {

/// The ground itself.
Shape Terrain(const Node& part);
/// A wall all round the open ground, for a collider.
Shape Barrier(const Node& part);
/// Parts strewn over the land.
Shape Scatter(const Node& part, const Context& context);
/// Parts at even steps along a line.
Shape Row(const Node& part, const Context& context);

}  // namespace bake::models
