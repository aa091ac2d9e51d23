#pragma once

#include "bake/models/Reading.h"

namespace bake::models {

/// Lets snow settle on the faces of `shape` that look up and that nothing in it shelters.
/// `settings` is the depth, or a map with `depth`, `slope`, `color`, `material` and `tile`.
void AddSnow(Shape& shape, const Node& settings);

}  // namespace bake::models
