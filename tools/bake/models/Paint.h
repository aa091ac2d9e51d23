#pragma once

#include "bake/models/Reading.h"

namespace bake::models {

/// Gives the `color`, `material` and `tile` of `style` to the facets that have none yet.
void Coat(Shape& shape, const Node& style);

/// Coats a part, then applies its `paint`, `tint`, `vary`, `mottle`, `smooth` and `occlusion`.
void Paint(Shape& shape, const Node& part, std::uint64_t seed);

}  // namespace bake::models
