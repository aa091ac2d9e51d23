#include "bake/scenery/Charts.h"

#include <numeric>

#include "bake/scenery/Edges.h"

namespace bake {
namespace {

/// A gentler crease is blurred by a texel, which spares faceted ground a chart for each triangle.
constexpr float creaseDegrees = 20.0F;
/// How far a triangle may face away from its chart's plane: 55 degrees.
constexpr float leastFacing = 0.57F;
/// No chart grows out of its square of this many metres: the rectangle around a winding road is mostly waste.
constexpr float squareSide = 32.0F;
constexpr std::size_t trianglesTriedForFit = 8;

Vec3 FacingOf(const Piece& piece, std::size_t triangle) {
    const Vec3 cross = piece.Cross(triangle);
    const float length = glm::length(cross);
    return length > 0 ? cross / length : axis::up;
}

/// Ground is seen from straight above, so that one slope does not tilt the plane for all the others.
Vec3 PlaneFor(Vec3 facing) { return facing.y > 0.8F ? axis::up : facing; }

/// One square is centred on the origin, where small scenes lie.
Vec2 SquareOf(const Piece& piece, std::size_t triangle) {
    const Vec3 centroid = piece.Centroid(triangle);
    return glm::round(Vec2(centroid.x, centroid.z) / squareSide);
}

struct Projection {
    Vec2 operator()(Vec3 point) const { return {glm::dot(point, across), glm::dot(point, down)}; }

    Vec3 across{0};
    Vec3 down{0};
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 size{0};
};

Projection Project(const Piece& piece, const Chart& chart, Vec3 plane, Vec3 along) {
    Projection view;
    view.down = glm::normalize(glm::cross(plane, along));
    view.across = glm::cross(view.down, plane);
    Vec2 high(std::numeric_limits<float>::lowest());
    for (const std::size_t triangle : chart.triangles) {
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const Vec2 flat = view(piece.Corner(triangle, corner).position);
            view.low = glm::min(view.low, flat);
            high = glm::max(high, flat);
        }
    }
    view.size = high - view.low;
    return view;
}

/// The tightest of a few rectangles, lying on its long side for the packing's sake.
Projection Fit(const Piece& piece, const Chart& chart, Vec3 plane) {
    Projection best = Project(piece, chart, plane, std::abs(plane.x) < 0.9F ? axis::right : axis::forward);
    for (std::size_t i = 0; i < 3 * std::min(chart.triangles.size(), trianglesTriedForFit); ++i) {
        const Edge edge{&piece, chart.triangles[i / 3], i % 3};
        const Vec3 along = edge.To().position - edge.From().position;
        if (Direction(glm::cross(plane, along)) == Vec3(0)) continue;
        const Projection view = Project(piece, chart, plane, along);
        if (view.size.x * view.size.y < best.size.x * best.size.y) best = view;
    }
    return best.size.y > best.size.x ? Project(piece, chart, plane, best.down) : best;
}

/// Gives the chart its own copies of its vertices, in `cut`.
void LayFlat(const Piece& piece, Chart& chart, Vec3 plane, Mesh& cut) {
    const Projection view = Fit(piece, chart, plane);
    chart.metres = glm::max(view.size, 0.001F);
    std::map<std::uint32_t, std::uint32_t> copies;
    for (const std::size_t triangle : chart.triangles) {
        for (std::size_t i = triangle * 3; i < triangle * 3 + 3; ++i) {
            const auto [copy, isNew] = copies.emplace(piece.mesh.indices[i], cut.vertices.size());
            if (isNew) {
                Vertex& vertex = cut.vertices.emplace_back(piece.mesh.vertices[copy->first]);
                vertex.lightmapUv = (view(vertex.position) - view.low) / chart.metres;
            }
            cut.indices[i] = copy->second;
        }
    }
}

}  // namespace

std::vector<Chart> CutIntoCharts(Piece& piece) {
    const std::size_t count = piece.mesh.TriangleCount();
    std::vector<std::vector<std::size_t>> neighbours(count);
    for (const auto& [a, b] : FindJoins({&piece, 1}, creaseDegrees)) {
        if (SquareOf(piece, a.triangle) != SquareOf(piece, b.triangle)) continue;
        neighbours[a.triangle].push_back(b.triangle);
        neighbours[b.triangle].push_back(a.triangle);
    }
    std::vector<std::size_t> seeds(count);
    std::iota(seeds.begin(), seeds.end(), 0);
    std::ranges::stable_sort(seeds, std::greater(),
                             [&](std::size_t seed) { return FacingOf(piece, seed).y; });

    Mesh cut{.material = piece.mesh.material, .indices = piece.mesh.indices, .lightmapped = true};
    std::vector<Chart> charts;
    std::vector<bool> taken(count);
    for (const std::size_t seed : seeds) {
        if (taken[seed]) continue;
        taken[seed] = true;
        const Vec3 plane = PlaneFor(FacingOf(piece, seed));
        Chart chart{.triangles = {seed}};
        for (std::size_t grown = 0; grown < chart.triangles.size(); ++grown) {
            for (const std::size_t next : neighbours[chart.triangles[grown]]) {
                if (taken[next] || glm::dot(FacingOf(piece, next), plane) < leastFacing) continue;
                taken[next] = true;
                chart.triangles.push_back(next);
            }
        }
        LayFlat(piece, chart, plane, cut);
        charts.push_back(std::move(chart));
    }
    piece.mesh = std::move(cut);
    return charts;
}

}  // namespace bake
