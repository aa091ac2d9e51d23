/*
 * Turns recipe nodes into shapes, each holding a function that gives the distance from a point to
 * an outline. Circles and rectangles work it out by formula. The rest are reduced to a chain of
 * straight segments for `Through`: arcs are cut into chords, and curves and blobs are smoothed
 * into short pieces first. The numbers are read once, when the shape is made, and the function
 * keeps its own copy of what it needs.
 */
#include "bake/textures/Shapes.h"

#include <glm/gtx/spline.hpp>

namespace bake {

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 way = to - from;
    // A segment of no length would divide 0 by 0, so it counts as the point `from`.
    const float along =
        from == to ? 0 : std::clamp(glm::dot(point - from, way) / glm::dot(way, way), 0.0F, 1.0F);
    return glm::distance(point, from + along * way);
}

namespace shape {
namespace {

using Points = std::vector<Vec2>;

Points ReadPoints(const Node& node) {
    constexpr std::string_view form = "two or more points: [x, y, x, y, ...]";
    const List<float> numbers = ReadNumbers(node, 4, std::numeric_limits<int>::max(), form);
    // An odd count would leave an x without its y, and the loop below would read past the end.
    if (numbers.size() % 2 != 0) node.Fail("expected {}", form);
    Points points;
    for (std::size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
    return points;
}

/// A spline through the points. One that is given twice makes a corner.
Points Smoothed(const Points& points, bool open) {
    constexpr int pieces = 8;
    const auto count = std::ssize(points);
    // The spline asks for points beyond the ends: an open line repeats its end, a closed one goes
    // round. With 4 points, index -1 gives point 0 or point 3.
    const auto point = [&](std::ptrdiff_t i) {
        return points[static_cast<std::size_t>(open ? std::clamp<std::ptrdiff_t>(i, 0, count - 1)
                                                    : (i + count) % count)];
    };
    Points smooth{points.front()};
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // Skips the span between equal points, which still serve as each other's neighbours, so
        // the curve arrives and leaves along straight directions. It also ends an open line, whose
        // last point is followed by itself.
        if (point(i) == point(i + 1)) continue;
        for (int piece = 1; piece <= pieces; ++piece) {
            const float part = static_cast<float>(piece) / pieces;
            smooth.push_back(glm::catmullRom(point(i - 1), point(i), point(i + 1), point(i + 2), part));
        }
    }
    return smooth;
}

Shape Through(Points points, bool open) {
    if (!open) points.push_back(points.front());
    const auto distance = [points = std::move(points), open](Vec2 at) {
        float nearest = std::numeric_limits<float>::max();
        bool inside = false;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2 a = points[i - 1];
            const Vec2 b = points[i];
            nearest = std::min(nearest, DistanceToSegment(at, a, b));
            // Counts the edges crossed on the way right from the point; an odd number means
            // inside. An edge owns only one of its ends, so a shared corner is not counted twice,
            // and a level edge is skipped before it could divide by 0.
            if ((a.y > at.y) != (b.y > at.y) && at.x < glm::mix(a.x, b.x, (at.y - a.y) / (b.y - a.y)))
                inside = !inside;
        }
        return inside && !open ? -nearest : nearest;
    };
    return {distance, open};
}

}  // namespace

Shape Circle(const Node& node, const Sheet& /*sheet*/) {
    const List<float> numbers =
        ReadNumbers(node, 3, 4, "[x, y, radius] or [x, y, radius across, radius down]");
    const Vec2 middle(numbers[0], numbers[1]);
    const Vec2 radii(numbers[2], numbers.back());
    if (radii.x <= 0 || radii.y <= 0) node.Fail("the radius must be above 0");
    return {[=](Vec2 at) {
        // Exact for a circle, and close to the outline of an ellipse.
        const Vec2 unit = (at - middle) / radii;
        const float slope = glm::length(unit / radii);
        // For radius 2 and a point 3 from the middle: 1.5 * 0.5 / 0.75 = 1. At the middle itself
        // the slope is 0 and cannot divide.
        return slope > 0 ? glm::length(unit) * (glm::length(unit) - 1) / slope : -std::min(radii.x, radii.y);
    }};
}

Shape Arc(const Node& node, const Sheet& /*sheet*/) {
    constexpr int pieces = 48;
    const List<float> numbers = ReadNumbers(node, 5, 5, "[x, y, radius, from degrees, to degrees]");
    Points points;
    for (int piece = 0; piece <= pieces; ++piece) {
        // 0 degrees points up and 90 to the right, since y grows downwards.
        const float angle =
            glm::radians(glm::mix(numbers[3], numbers[4], static_cast<float>(piece) / pieces));
        points.push_back(Vec2(numbers[0], numbers[1]) + numbers[2] * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return Through(std::move(points), true);
}

Shape Rect(const Node& node, const Sheet& /*sheet*/) {
    const List<float> numbers = ReadNumbers(node, 4, 5, "[x, y, width, height] and perhaps a corner radius");
    const Vec2 half = Vec2(numbers[2], numbers[3]) / 2.0F;
    const Vec2 middle = Vec2(numbers[0], numbers[1]) + half;
    const float radius = std::min({numbers.size() > 4 ? numbers[4] : 0, half.x, half.y});
    return {[=](Vec2 at) {
        // For [0, 0, 4, 2] with sharp corners, (5, 1) gives (1, -1) and so a distance of 1; the
        // middle gives (-2, -1) and so -1.
        const Vec2 beyond = glm::abs(at - middle) - half + radius;
        return glm::length(glm::max(beyond, 0.0F)) + std::min(std::max(beyond.x, beyond.y), 0.0F) - radius;
    }};
}

Shape Line(const Node& node, const Sheet& /*sheet*/) { return Through(ReadPoints(node), true); }
Shape Polygon(const Node& node, const Sheet& /*sheet*/) { return Through(ReadPoints(node), false); }
Shape Curve(const Node& node, const Sheet& /*sheet*/) {
    return Through(Smoothed(ReadPoints(node), true), true);
}
Shape Blob(const Node& node, const Sheet& /*sheet*/) {
    return Through(Smoothed(ReadPoints(node), false), false);
}

}  // namespace shape
}  // namespace bake
