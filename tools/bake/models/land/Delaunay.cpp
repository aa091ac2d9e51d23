/*
 * Triangulates scattered points by adding them one at a time in order of y. Each new point removes
 * the triangles whose circle contains it and is joined to the edge of the gap. As the points only
 * move upwards, a triangle is finished once they have passed the top of its circle, which keeps
 * the list to search short.
 */
#include "bake/models/land/Delaunay.h"

#include <algorithm>
#include <numeric>
#include <set>

#include "engine/base/Random.h"

namespace bake::models {
namespace {

using Point = glm::dvec2;

// Works relative to the first corner. For (0, 0), (2, 0) and (0, 2), `sum` is (-8, 8) and `spoke`
// is (8, 8) / 8 = (1, 1). Corners in one line would divide by zero.
struct Cell {
    Cell(const std::vector<Point>& points, TriangleIndices indices) : corners(indices) {
        const Point a = points[corners[0]];
        const Point b = points[corners[1]] - a;
        const Point c = points[corners[2]] - a;
        const Point sum = c * glm::dot(b, b) - b * glm::dot(c, c);
        const Point spoke = Point(sum.y, -sum.x) / (2 * (b.x * c.y - b.y * c.x));
        center = a + spoke;
        radius = glm::length(spoke);
    }

    TriangleIndices corners;
    Point center{0};  ///< Of the circle through its corners.
    double radius = 0;
};

}  // namespace

std::vector<TriangleIndices> Delaunay(const Outline& points) {
    // A nudge settles the ties between points that lie on one line or circle.
    constexpr float nudge = 0.001F;
    constexpr double far = 20'000;
    // The fixed seed gives the same triangles for the same points.
    engine::Random random(1);
    std::vector<Point> all;
    for (const engine::Vec2 point : points)
        all.push_back(Point(point) + Point{random.Between(0, nudge), random.Between(0, nudge)});
    const std::size_t count = all.size();
    // An anticlockwise triangle that must enclose all the points with room to spare. Its corners
    // take the indices from `count` on, by which its triangles are dropped at the end.
    all.insert(all.end(), {{-far, -far}, {far, -far}, {0, far}});

    std::vector<std::size_t> order(count);
    std::iota(order.begin(), order.end(), 0);
    std::ranges::stable_sort(order, {}, [&](std::size_t i) { return all[i].y; });

    std::vector<Cell> open{Cell(all, {count, count + 1, count + 2})};
    std::vector<TriangleIndices> triangles;
    for (const std::size_t index : order) {
        std::set<std::pair<std::size_t, std::size_t>> rim;
        std::erase_if(open, [&](const Cell& cell) {
            if (all[index].y > cell.center.y + cell.radius) {
                triangles.push_back(cell.corners);
                return true;
            }
            if (glm::distance(all[index], cell.center) >= cell.radius) return false;
            for (std::size_t i = 0; i < 3; ++i) {
                const std::size_t from = cell.corners[i];
                const std::size_t to = cell.corners[(i + 1) % 3];
                // An edge between two removed triangles turns up once in each direction and
                // cancels out. What remains runs anticlockwise round the gap, and so do the new
                // triangles.
                if (rim.erase({to, from}) == 0) rim.emplace(from, to);
            }
            return true;
        });
        for (const auto& [from, to] : rim) open.emplace_back(all, TriangleIndices{from, to, index});
    }
    for (const Cell& cell : open) triangles.push_back(cell.corners);
    std::erase_if(triangles,
                  [&](const TriangleIndices& corners) { return std::ranges::max(corners) >= count; });
    return triangles;
}

}  // namespace bake::models
