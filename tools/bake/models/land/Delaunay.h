#pragma once

#include "bake/models/Triangulate.h"

namespace bake::models {

/// Joins scattered points, no two alike, into the plumpest triangles there are. They run anticlockwise.
std::vector<TriangleIndices> Delaunay(const Outline& points);

}  // namespace bake::models
