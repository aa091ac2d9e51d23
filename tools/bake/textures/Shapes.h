#pragma once

#include <functional>

#include "bake/textures/Sheet.h"

namespace bake {

struct Shape {
    /// From a point to the outline, in units; negative inside.
    std::function<float(Vec2)> distance;
    bool open = false;  ///< It is a line, and has no inside.
};

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to);

/// See docs/textures.md for what each reads.
namespace shape {

Shape Circle(const Node& node, const Sheet& sheet);
Shape Arc(const Node& node, const Sheet& sheet);
Shape Rect(const Node& node, const Sheet& sheet);
Shape Line(const Node& node, const Sheet& sheet);
Shape Polygon(const Node& node, const Sheet& sheet);
Shape Curve(const Node& node, const Sheet& sheet);
Shape Blob(const Node& node, const Sheet& sheet);
/// Its distances are only true within half a pixel of the outline.
Shape Text(const Node& node, const Sheet& sheet);

}  // namespace shape
}  // namespace bake
