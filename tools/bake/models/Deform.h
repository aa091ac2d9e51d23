#pragma once

#include "bake/models/Reading.h"

namespace bake::models {

/// Applies a part's `divide`, `taper`, `lean`, `bend`, `droop` and `rough`, in that order. Closed shapes stay
/// closed.
void Deform(Shape& shape, const Node& part, std::uint64_t seed);

/// Applies a part's `omit`, `collider`, `inside` and `twoSided`.
void ChooseFaces(Shape& shape, const Node& part);

}  // namespace bake::models
