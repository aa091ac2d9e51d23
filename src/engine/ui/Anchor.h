#pragma once

#include "engine/world/Place.h"

namespace engine {

/// A point, a line or a box in a rectangle, in fractions of it from the lower left.
///
/// Content writes `[x, y]`, `[left, bottom, right, top]` or a name: the points `center`, `left`, `top`,
/// `topLeft` and so on, the lines `leftEdge`, `topEdge` and so on, or `fill`.
struct Anchor {
    Vec2 min{0};
    Vec2 max{1};

    static Anchor At(Vec2 point) { return {point, point}; }
    Vec2 Middle() const { return (min + max) * 0.5F; }

    void Read(const Node& node, const Reader& reader);
    Value ToValue() const { return Vec4(min, max); }
};

}  // namespace engine
