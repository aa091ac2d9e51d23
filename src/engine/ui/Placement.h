#pragma once

#include "engine/base/Math.h"

namespace engine {

/// An upright rectangle, from its lower left corner to its upper right.
struct Area {
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const {
        return point.x >= min.x && point.y >= min.y && point.x <= max.x && point.y <= max.y;
    }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Joined(const Area& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
};

/// Where a rectangle of the interface has ended up. Its own space runs from (0, 0) to `size`, in canvas
/// units. The outer space is the screen's pixels, or on a canvas in the world, that canvas's units from its
/// centre.
struct Placement {
    Vec2 size{0};
    Vec2 origin{0};
    glm::mat2 axes{1};

    Vec2 Apply(Vec2 own) const { return origin + axes * own; }
    /// A rectangle that is scaled to nothing has no inside: every point is then outside it.
    Vec2 Unapply(Vec2 outer) const;
    bool Contains(Vec2 outer) const { return Area{Vec2(0), size}.Contains(Unapply(outer)); }
    Area Around() const;

    /// Of a piece given in its own space.
    Placement Part(const Area& part) const { return {part.Size(), Apply(part.min), axes}; }
};

}  // namespace engine
