/*
 * Reads flat outlines and works on them as lists of points. ReadOutline takes a figure or a list
 * of points, rounds the corners of rectangles and lists through Rounded, and finally uses the sign
 * of the area to make the result run anticlockwise. Offset depends on that direction: on such an
 * outline a positive distance moves the sides inwards.
 */
#include "bake/models/Curves.h"

#include <algorithm>

namespace bake::models {
namespace {

/// Each point is a corner and how far from it its rounding begins.
Outline Rounded(const std::vector<Vec3>& points) {
    Outline outline;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Vec2 corner(points[i]);
        const float rounding = points[i].z;
        // Stops at half of the side, so that the roundings of two neighbours cannot overlap: on a
        // side of length 4, a rounding of 3 begins 2 from the corner.
        const auto towards = [&](std::size_t other) {
            const Vec2 side = Vec2(points[other % points.size()]) - corner;
            return Direction(side) * std::min(rounding, glm::length(side) / 2);
        };
        // Four points on a quadratic curve that has the corner as its control point. With no
        // rounding all four fall on the corner, and the duplicates are removed below.
        for (const float t : {0.0F, 1 / 3.0F, 2 / 3.0F, 1.0F}) {
            outline.push_back(corner + towards(i + points.size() - 1) * ((1 - t) * (1 - t)) +
                              towards(i + 1) * (t * t));
        }
    }
    const auto same = [](Vec2 a, Vec2 b) { return JointAt({a, 0}) == JointAt({b, 0}); };
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    // The outline is closed, but `unique` compares only neighbours in the list, so the last point
    // is checked against the first here.
    if (same(outline.front(), outline.back())) outline.pop_back();
    return outline;
}

Outline ReadFigure(const Node& node) {
    Outline outline;
    if (const Node* circle = node.Find("circle")) {
        RequireKeys(node, {"circle", "at", "sides"});
        // A circle of radius 1 is stretched by a pair, so it may become an ellipse.
        outline = Circle(1, CountOr(node, "sides", 10, 3));
        for (Vec2& point : outline) point *= ReadPair(*circle);
    } else {
        RequireKeys(node, {"rect", "at", "round", "circle"});
        const Vec2 half = ReadPair(node.At("rect")) / 2.0F;
        const float round = ValueOr(node, "round", 0.0F);
        outline =
            Rounded({{-half, round}, {half.x, -half.y, round}, {half, round}, {-half.x, half.y, round}});
    }
    for (Vec2& point : outline) point += ValueOr(node, "at", Vec2(0));
    return outline;
}

Outline ReadPoints(const Node& node) {
    std::vector<Vec3> points;
    for (const Node& element : ReadList(node, 3)) {
        const std::vector<float> n = ReadNumbers(element, 2, 3, "[a, b] or [a, b, rounding]");
        points.emplace_back(n[0], n[1], n.size() > 2 ? n[2] : 0);
    }
    return Rounded(points);
}

}  // namespace

Outline Circle(float radius, int sides) {
    Outline outline;
    for (int i = 0; i < sides; ++i) {
        // The half step puts a side at the bottom: with 4 sides the first corner is at 45 degrees,
        // or (0.71, -0.71) for a radius of 1, and the last is at (-0.71, -0.71).
        const float angle = glm::radians(360 * (static_cast<float>(i) + 0.5F) / static_cast<float>(sides));
        outline.push_back(radius * Vec2(std::sin(angle), -std::cos(angle)));
    }
    return outline;
}

Outline ReadOutline(const Node& node) {
    Outline outline = node.IsMap() ? ReadFigure(node) : ReadPoints(node);
    // The area has a sign, so the two equal loops of a figure of eight cancel out to 0.
    if (Area(outline) == 0) node.Fail("this outline encloses nothing, or crosses itself");
    if (Area(outline) < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Offset(const Outline& line, float distance, bool closed) {
    // Keeps the tip of a sharp corner from running far out.
    constexpr float sharpest = 0.15F;
    const std::size_t count = line.size();
    Outline moved;
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 in = Direction(line[i] - line[(i + count - 1) % count]);
        Vec2 out = Direction(line[(i + 1) % count] - line[i]);
        // An open line has no neighbour beyond its ends, so the wrapped one is replaced by the
        // direction of the only side there.
        if (!closed && i == 0) in = out;
        if (!closed && i + 1 == count) out = in;
        // Makes the corner move far enough for both sides to keep their distance. From (1, 0) into
        // (0, 1) this gives (1, 1), so the corner moves by (-1, 1) times the distance. On a
        // straight line the divisor is 2, and the point moves by just the distance.
        const Vec2 along = (in + out) / std::max(1 + glm::dot(in, out), sharpest);
        moved.push_back(line[i] + Vec2(-along.y, along.x) * distance);
    }
    return moved;
}

}  // namespace bake::models
