/*
 * Works out where on a piece light is to be measured: one site per texel on or near a chart's
 * triangles, and one per vertex that a triangle with area uses. Both paths choose a triangle and
 * corner weights, then hand them to `SiteOn`, which keeps the point away from the edges and lifts
 * it off the surface. `SiteOn` divides by the triangle's area, so both paths must drop triangles
 * without any first.
 */
#include "bake/scenery/Sites.h"

namespace bake {
namespace {

/// Metres off the surface, and in from a triangle's edges, where another surface often begins.
constexpr float clearance = 0.01F;
/// Filtering reads texels up to a diagonal step outside a triangle.
constexpr float reach = 1.5F;
/// A vertex stands for its triangles, and is often hidden in a joint: it is lit this far towards their
/// middle.
constexpr float vertexInset = 0.3F;

using Triangle = std::array<Vec2, 3>;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

struct Nearest {
    Vec3 weights{0};  ///< Of the three corners.
    float distance = std::numeric_limits<float>::max();
};

Nearest NearestOn(const Triangle& triangle, Vec2 point) {
    const Vec2 a = triangle[0] - point;
    const Vec2 b = triangle[1] - point;
    const Vec2 c = triangle[2] - point;
    // Each area belongs to the corner it lies opposite. Dividing by their sum cancels the sign, so
    // charts laid out mirrored work too, and a point is inside when no share is negative.
    const Vec3 areas(Cross(b, c), Cross(c, a), Cross(a, b));
    const float whole = areas.x + areas.y + areas.z;
    if (whole != 0 && glm::all(glm::greaterThanEqual(areas / whole, Vec3(0)))) return {areas / whole, 0};

    Nearest best;
    for (int from = 0; from < 3; ++from) {
        const int to = (from + 1) % 3;
        const Vec2 start = triangle[static_cast<std::size_t>(from)];
        const Vec2 edge = triangle[static_cast<std::size_t>(to)] - start;
        // Corners that coincide give no direction to measure along. If all three do, the distance
        // stays at its maximum and the caller passes the triangle over.
        if (edge == Vec2(0)) continue;
        const float along = std::clamp(glm::dot(point - start, edge) / glm::dot(edge, edge), 0.0F, 1.0F);
        const float distance = glm::distance(start + edge * along, point);
        if (distance >= best.distance) continue;
        best = {Vec3(0), distance};
        // A quarter of the way from corner 0 to corner 1 gives the weights (0.75, 0.25, 0).
        best.weights[from] = 1 - along;
        best.weights[to] = along;
    }
    return best;
}

Site SiteOn(const Piece& piece, std::size_t triangle, Vec3 weights) {
    const Vertex& a = piece.Corner(triangle, 0);
    const Vertex& b = piece.Corner(triangle, 1);
    const Vertex& c = piece.Corner(triangle, 2);
    const Vec3 cross = piece.Cross(triangle);
    const Vec3 sides(glm::distance(b.position, c.position), glm::distance(c.position, a.position),
                     glm::distance(a.position, b.position));
    // A corner's weight is the distance from the opposite side, as a share of the corner's own.
    weights = glm::max(weights, glm::min(clearance * sides / glm::length(cross), 1.0F / 3.0F));
    // The floor is `clearance` over the corner's height, so 0.02 for a height of 0.5 m; its cap of
    // a third sends slivers to their middle. Raised weights no longer add up to 1.
    weights /= weights.x + weights.y + weights.z;

    const Vec3 facing = glm::normalize(cross);
    const Vec3 normal = Direction(glm::mat3(a.normal, b.normal, c.normal) * weights);
    return {glm::mat3(a.position, b.position, c.position) * weights + facing * clearance,
            normal == Vec3(0) ? facing : normal, facing};
}

bool HasArea(const Piece& piece, std::size_t triangle) { return glm::length(piece.Cross(triangle)) > 0; }

}  // namespace

void PlaceTexelSites(const Piece& piece, const Chart& chart, Atlas& atlas) {
    std::vector<float> distances(static_cast<std::size_t>(chart.size.x * chart.size.y), reach);
    for (const std::size_t triangle : chart.triangles) {
        if (!HasArea(piece, triangle)) continue;
        Triangle flat;
        for (std::size_t i = 0; i < 3; ++i)
            flat[i] = piece.Corner(triangle, i).lightmapUv - Vec2(chart.corner);
        // Conversion drops the fraction: corners from 3.2 to 6.2 cover texels 1 to 7. The clamps
        // keep the loop inside the chart.
        const glm::ivec2 low(glm::max(glm::min(flat[0], glm::min(flat[1], flat[2])) - reach, 0.0F));
        const glm::ivec2 high =
            glm::min(glm::ivec2(glm::max(flat[0], glm::max(flat[1], flat[2])) + reach), chart.size - 1);
        for (glm::ivec2 at = low; at.y <= high.y; ++at.y) {
            for (at.x = low.x; at.x <= high.x; ++at.x) {
                const Nearest nearest = NearestOn(flat, Vec2(at) + 0.5F);
                float& known = distances[static_cast<std::size_t>(at.y * chart.size.x + at.x)];
                // On a tie the earlier triangle keeps the texel. As the distances start at
                // `reach`, texels farther out get no site here.
                if (nearest.distance >= known) continue;
                known = nearest.distance;
                atlas.sites[atlas.SiteAt(chart.corner + at)] = SiteOn(piece, triangle, nearest.weights);
            }
        }
    }
}

std::vector<Site> VertexSites(const Piece& piece) {
    std::vector<Site> sites(piece.mesh.vertices.size());
    if (piece.finish.unlit) return sites;
    std::vector<float> areas(sites.size());
    for (std::size_t i = 0; i < piece.mesh.indices.size(); ++i) {
        const std::uint32_t vertex = piece.mesh.indices[i];
        const float area = glm::length(piece.Cross(i / 3));
        // The largest triangle speaks for the vertex. Areas start at 0, so this also drops
        // triangles without any.
        if (area <= areas[vertex]) continue;
        areas[vertex] = area;
        // With an inset of 0.3 each corner gets 0.1 and the vertex's own 0.7 more: 0.8, 0.1 and
        // 0.1.
        Vec3 weights(vertexInset / 3);
        weights[static_cast<int>(i % 3)] += 1 - vertexInset;
        sites[vertex] = SiteOn(piece, i / 3, weights);
        // The weights mix in the neighbours' normals, so the vertex's own is put back if it has
        // one.
        if (const Vec3 own = piece.mesh.vertices[vertex].normal; own != Vec3(0)) sites[vertex].normal = own;
    }
    return sites;
}

}  // namespace bake
