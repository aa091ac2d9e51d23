#pragma once

#include "bake/models/Reading.h"
#include "bake/models/Triangulate.h"

namespace bake::models {

/// Anticlockwise, with a side and not a corner at the bottom, so that what is made of it can lie flat.
Outline Circle(float radius, int sides);

/// Reads points `[a, b]` or `[a, b, rounding]`, `{circle: r, at, sides}` or `{rect: [w, h], at, round}`.
/// The result runs anticlockwise.
Outline ReadOutline(const Node& node);

/// Every side moved `distance` to its left. An open line has square ends.
Outline Offset(const Outline& line, float distance, bool closed);

/// A smooth curve through `points`, in `pieces` steps from each to the next.
template <class Point>
std::vector<Point> Spline(const std::vector<Point>& points, int pieces) {
    std::vector<Point> curve;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const Point from = points[i];
        const Point span = points[i + 1] - from;
        const Point leaving = i > 0 ? (points[i + 1] - points[i - 1]) * 0.5F : span;
        const Point arriving = i + 2 < points.size() ? (points[i + 2] - from) * 0.5F : span;
        for (int step = 0; step < pieces; ++step) {
            const float t = static_cast<float>(step) / static_cast<float>(pieces);
            curve.push_back(from + span * (t * t * (3 - 2 * t)) +
                            (leaving * (1 - t) - arriving * t) * (t * (1 - t)));
        }
    }
    curve.push_back(points.back());
    return curve;
}

}  // namespace bake::models
