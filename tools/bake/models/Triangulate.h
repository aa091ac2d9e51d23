#pragma once

#include <array>
#include <vector>

#include "engine/base/Math.h"

namespace bake::models {

using Outline = std::vector<engine::Vec2>;
using TriangleIndices = std::array<std::size_t, 3>;

inline float Cross(engine::Vec2 a, engine::Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Positive for an outline that runs anticlockwise.
float Area(const Outline& outline);

/// Fills the first outline, which runs anticlockwise, around the others, which run clockwise. The indices
/// count through the points of all of them. Raises a `Fault` if outlines cross.
std::vector<TriangleIndices> Triangulate(const std::vector<Outline>& outlines);

}  // namespace bake::models
