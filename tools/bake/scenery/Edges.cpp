/*
 * Finds where triangles meet by matching the places of their corners, not their indices, since
 * charts and pieces have vertices of their own. An edge looks for a waiting partner that fits, and
 * waits itself if there is none. Charts grow across the joins found here, and seams are stitched
 * along them.
 */
#include "bake/scenery/Edges.h"

namespace bake {
namespace {

/// Places closer than about a millimetre count as one.
using Spot = std::array<long, 3>;

Spot SpotOf(const Vertex& vertex) {
    constexpr float stepsPerMetre = 1024.0F;
    const Vec3 steps = vertex.position * stepsPerMetre;
    return {std::lround(steps.x), std::lround(steps.y), std::lround(steps.z)};
}

}  // namespace

std::vector<std::pair<Edge, Edge>> FindJoins(std::span<const Piece> pieces, float creaseDegrees) {
    const float leastCosine = std::cos(glm::radians(creaseDegrees));
    std::vector<std::pair<Edge, Edge>> joins;
    std::multimap<std::pair<Spot, Spot>, Edge> open;
    const auto add = [&](const Edge& edge) {
        // Triangles wound alike walk their shared side in opposite directions, so the key is
        // looked up with its ends swapped.
        const auto [first, last] = open.equal_range({SpotOf(edge.To()), SpotOf(edge.From())});
        const auto partner = std::find_if(first, last, [&](const auto& entry) {
            return glm::dot(edge.From().normal, entry.second.To().normal) >= leastCosine &&
                   glm::dot(edge.To().normal, entry.second.From().normal) >= leastCosine;
        });
        if (partner == last) {
            open.insert({{SpotOf(edge.From()), SpotOf(edge.To())}, edge});
        } else {
            joins.emplace_back(partner->second, edge);
            // A partner is used up, so an edge is in one join at most, even where three triangles
            // share a side.
            open.erase(partner);
        }
    };
    for (const Piece& piece : pieces) {
        if (!piece.mesh.lightmapped) continue;
        for (std::size_t i = 0; i < piece.mesh.indices.size(); ++i) add({&piece, i / 3, i % 3});
    }
    return joins;
}

}  // namespace bake
