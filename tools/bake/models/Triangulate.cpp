/*
 * Turns an outline with holes into triangles by ear clipping. Each outline becomes a loop of
 * indices into one shared list of points, so the triangles can refer to the caller's points
 * without copying them. Crossings are ruled out first, then the holes are merged into the outer
 * loop one by one, and only a single loop is ever clipped. The tests rely on the filled area lying
 * to the left of each edge, which is why holes run the other way round.
 */
#include "bake/models/Triangulate.h"

#include <algorithm>
#include <numeric>

#include "engine/base/Errors.h"

namespace bake::models {
namespace {

using engine::Fault;
using engine::Vec2;
using Loop = std::vector<std::size_t>;

/// The sine of the angle from a-b to a-c: positive if `c` lies to the left, and exactly 0 if about in line.
float Side(Vec2 a, Vec2 b, Vec2 c) {
    const float sine = Cross(engine::Direction(b - a), engine::Direction(c - a));
    return std::abs(sine) < 0.0001F ? 0 : sine;
}

// Merely touching does not count: a corner on the other line gives a side of 0, and then a product
// is not negative. Edges that share a corner therefore pass.
bool Crosses(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    return Side(a, b, c) * Side(a, b, d) < 0 && Side(c, d, a) * Side(c, d, b) < 0;
}

// Strictly between, because the dot product is 0 at either end.
bool LiesBetween(Vec2 a, Vec2 b, Vec2 point) {
    return Side(a, b, point) == 0 && glm::dot(a - point, b - point) < 0;
}

/// Clips ears, after cutting a slit from each hole to the outside.
class Clipper {
public:
    explicit Clipper(const std::vector<Outline>& outlines) {
        for (const Outline& outline : outlines) {
            Loop& loop = loops.emplace_back(outline.size());
            // Numbering goes on from the points gathered so far, so this has to precede the
            // insert. A square followed by a triangle gets 0 to 3 and 4 to 6.
            std::iota(loop.begin(), loop.end(), points.size());
            points.insert(points.end(), outline.begin(), outline.end());
        }
    }

    std::vector<TriangleIndices> Run() {
        RequireNoCrossing();
        while (loops.size() > 1) JoinNearestHole();
        Loop& loop = loops.front();
        std::vector<TriangleIndices> triangles;
        // Each turn drops one corner, so n corners give n - 2 triangles. A square with a square
        // hole is by now a loop of 4 + 4 + 2 = 10 corners and gives 8.
        while (loop.size() >= 3) {
            const std::size_t ear = BestEar(loop);
            triangles.push_back(
                {loop[(ear + loop.size() - 1) % loop.size()], loop[ear], loop[(ear + 1) % loop.size()]});
            loop.erase(loop.begin() + static_cast<std::ptrdiff_t>(ear));
        }
        return triangles;
    }

private:
    Vec2 At(const Loop& loop, std::size_t i) const { return points[loop[i % loop.size()]]; }
    // Adding the size first keeps the unsigned index from dropping below 0 at corner 0.
    Vec2 Before(const Loop& loop, std::size_t i) const { return At(loop, i + loop.size() - 1); }

    template <class Test>
    bool AnyEdge(Test test) const {
        // `At` wraps round, so the edge from the last corner back to the first is tested too.
        return std::ranges::any_of(loops, [&](const Loop& loop) {
            for (std::size_t i = 0; i < loop.size(); ++i) {
                if (test(At(loop, i), At(loop, i + 1))) return true;
            }
            return false;
        });
    }

    void RequireNoCrossing() const {
        if (AnyEdge([&](Vec2 a, Vec2 b) {
                return AnyEdge([&](Vec2 c, Vec2 d) { return Crosses(a, b, c, d); });
            })) {
            throw Fault("an outline crosses itself or a hole");
        }
    }

    /// Whether a line from corner `i` towards `target` sets out into the filled area.
    bool Opens(const Loop& loop, std::size_t i, Vec2 target) const {
        const Vec2 before = Before(loop, i);
        const Vec2 corner = At(loop, i);
        const Vec2 after = At(loop, i + 1);
        const bool first = Side(before, corner, target) > 0;
        const bool second = Side(corner, after, target) > 0;
        // At a corner that turns left, the target must lie to the left of both edges. At one that
        // turns right, the filled area spans more than half a turn, and the left of either edge
        // will do.
        return Side(before, corner, after) > 0 ? first && second : first || second;
    }

    bool IsClear(Vec2 a, Vec2 b) const {
        // A slit that runs exactly through a corner crosses nothing by `Crosses`, so corners on
        // the line are looked for separately.
        return !AnyEdge([&](Vec2 c, Vec2 d) { return Crosses(a, b, c, d) || LiesBetween(a, b, c); });
    }

    void JoinNearestHole() {
        Loop& outer = loops.front();
        float shortest = std::numeric_limits<float>::max();
        std::optional<std::array<std::size_t, 3>> best;
        for (std::size_t hole = 1; hole < loops.size(); ++hole) {
            for (std::size_t i = 0; i < outer.size(); ++i) {
                for (std::size_t j = 0; j < loops[hole].size(); ++j) {
                    const Vec2 a = At(outer, i);
                    const Vec2 b = At(loops[hole], j);
                    // The cheap tests come first, as `IsClear` walks through every edge of every
                    // loop.
                    if (glm::distance(a, b) >= shortest || !Opens(outer, i, b) || !Opens(loops[hole], j, a) ||
                        !IsClear(a, b))
                        continue;
                    shortest = glm::distance(a, b);
                    best = {hole, i, j};
                }
            }
        }
        if (!best) throw Fault("a hole lies outside its outline");
        const auto [hole, i, j] = *best;
        // The detour goes from the outer corner to the hole, once round it and back to where it
        // started there. Inserted ahead of that same outer corner, it makes both ends of the slit
        // appear twice in the loop.
        Loop detour{outer[i]};
        for (std::size_t k = 0; k <= loops[hole].size(); ++k)
            detour.push_back(loops[hole][(j + k) % loops[hole].size()]);
        outer.insert(outer.begin() + static_cast<std::ptrdiff_t>(i), detour.begin(), detour.end());
        loops.erase(loops.begin() + static_cast<std::ptrdiff_t>(hole));
    }

    bool IsEar(const Loop& loop, std::size_t i) const {
        const Vec2 a = Before(loop, i);
        const Vec2 b = At(loop, i);
        const Vec2 c = At(loop, i + 1);
        return Side(a, b, c) > 0 && std::ranges::none_of(loop, [&](std::size_t index) {
                   const Vec2 p = points[index];
                   // Compares positions and not indices, since the ends of a slit are in the loop
                   // twice and must not block their own ear.
                   return p != a && p != b && p != c && Side(a, b, p) >= 0 && Side(b, c, p) >= 0 &&
                          Side(c, a, p) >= 0;
               });
    }

    /// The shortest cut makes the plumpest triangles. Slivers too thin to count as ears go last, as they
    /// come.
    std::size_t BestEar(const Loop& loop) const {
        // If no corner passes as an ear, corner 0 is cut, so `Run` still loses a corner each turn
        // and comes to an end.
        std::size_t best = 0;
        float shortest = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < loop.size(); ++i) {
            const float cut = glm::distance(Before(loop, i), At(loop, i + 1));
            if (cut >= shortest || !IsEar(loop, i)) continue;
            shortest = cut;
            best = i;
        }
        return best;
    }

    std::vector<Vec2> points;
    std::vector<Loop> loops;
};

}  // namespace

float Area(const Outline& outline) {
    float sum = 0;
    // Sums a fan of triangles from the first point, each counted double. A unit square gives (1 +
    // 1) / 2 = 1, and fewer than three points give 0.
    for (std::size_t i = 2; i < outline.size(); ++i)
        sum += Cross(outline[i - 1] - outline[0], outline[i] - outline[0]);
    return sum / 2;
}

std::vector<TriangleIndices> Triangulate(const std::vector<Outline>& outlines) {
    return Clipper(outlines).Run();
}

}  // namespace bake::models
