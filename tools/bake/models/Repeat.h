#pragma once

#include "bake/models/Reading.h"

namespace bake::models {

/// Where the copies that a `repeat` asks for go, in the space of the part's parent.
std::vector<Pose> ReadCopies(const Node& repeat);

/// Applies a part's `scale`, `turn`, `at` or `on`, and `jitter`.
void Position(Shape& shape, const Node& part, std::uint64_t seed);

/// Adds a mirror image across each of `axes`.
void Mirror(Shape& shape, const Node& axes);

/// One number turns about y.
Vec3 ReadTurn(const Node& node);

}  // namespace bake::models
