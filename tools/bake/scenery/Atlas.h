#pragma once

#include "bake/scenery/Charts.h"

namespace bake {

/// A place whose light is worked out: a texel of the lightmap, or a vertex.
struct Site {
    Vec3 position{0};  ///< A little off the surface.
    Vec3 normal{0};
    Vec3 facing{0};  ///< Of the triangle itself.

    /// False for a texel that no triangle comes near, and for an unlit vertex.
    bool IsUsed() const { return normal != Vec3(0); }
};

/// Where a scene's light is kept. Sites are numbered: the lightmap's texels row by row, then the vertices of
/// the pieces that are not lightmapped.
struct Atlas {
    /// Unwraps the lightmapped pieces, whose `lightmapUv` then counts in texels.
    explicit Atlas(std::vector<Piece>& pieces);

    std::size_t TexelCount() const { return static_cast<std::size_t>(size.x * size.y); }
    std::size_t SiteAt(glm::ivec2 texel) const {
        return static_cast<std::size_t>(texel.y * size.x + texel.x);
    }

    /// Calls `visit(site, next)` for the texels of a chart that have a `next` one along an axis (0 or 1).
    void ForEachPair(const Chart& chart, int axis, const auto& visit) const {
        const glm::ivec2 step(1 - axis, axis);
        const glm::ivec2 end = chart.corner + chart.size - step;
        for (glm::ivec2 at = chart.corner; at.y < end.y; ++at.y) {
            for (at.x = chart.corner.x; at.x < end.x; ++at.x) visit(SiteAt(at), SiteAt(at + step));
        }
    }

    glm::ivec2 size{1};
    std::vector<Chart> charts;
    std::vector<Site> sites;
    std::vector<std::size_t> firstVertexSite;  ///< By piece.
};

}  // namespace bake
