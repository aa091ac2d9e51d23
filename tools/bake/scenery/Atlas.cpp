/*
 * Lays out where a scene's light is kept. Lightmapped pieces are cut into charts, which are packed
 * into one texture at ever coarser scales until it fits; then their coordinates are moved into
 * place and the sites filled in. Vertices of the other pieces get sites after the texels.
 */
#include "bake/scenery/Atlas.h"

#include "bake/scenery/Sites.h"
#include "engine/base/Parallel.h"

namespace bake {
namespace {

constexpr float texelsPerMetre = 4.0F;
/// What every OpenGL ES 3.0 device takes. A scene that needs more gets coarser light all over.
constexpr int largestSide = 2048;
// After 40 steps about 0.06 of the 4 texels per metre are left.
constexpr float coarsening = 0.9F;
constexpr int mostCoarsenings = 40;

/// Places the charts on shelves, the tallest first, and returns the size of the whole.
glm::ivec2 Pack(std::vector<Chart>& charts, const std::vector<Piece>& pieces, float scale) {
    double area = 0;
    int width = 1;
    for (Chart& chart : charts) {
        const Vec2 steps = glm::round(chart.metres * pieces[chart.piece].density * scale);
        // One more texel than steps, for both ends: 3 m at 4 texels per metre and a density of 1
        // make 12 steps and 13 texels.
        chart.size = glm::ivec2(glm::clamp(steps, 1.0F, largestSide - 1.0F)) + 1;
        area += chart.size.x * chart.size.y;
        width = std::max(width, chart.size.x);
    }
    width = std::clamp(static_cast<int>(std::sqrt(area)), width, largestSide);
    std::ranges::stable_sort(charts, std::greater(), [](const Chart& chart) { return chart.size.y; });

    glm::ivec2 next(0);
    int height = 1;
    for (Chart& chart : charts) {
        // A much lower chart would waste the rest of a tall shelf.
        if (next.x + chart.size.x > width || chart.size.y * 2 < height - next.y) next = {0, height};
        chart.corner = next;
        next.x += chart.size.x;
        height = std::max(height, next.y + chart.size.y);
    }
    return {width, height};
}

void MoveIntoPlace(const Chart& chart, Mesh& mesh) {
    std::vector<std::uint32_t> used;
    for (const std::size_t triangle : chart.triangles) {
        for (std::size_t corner = 0; corner < 3; ++corner)
            used.push_back(mesh.indices[triangle * 3 + corner]);
    }
    // A chart's vertices lie side by side.
    const auto [first, last] = std::ranges::minmax(used);
    for (std::uint32_t i = first; i <= last; ++i) {
        Vec2& uv = mesh.vertices[i].lightmapUv;
        // From 0 to 1 becomes first to last texel centre, so filtering stays within the chart:
        // corner 10 and size 13 give 10.5 to 22.5.
        uv = Vec2(chart.corner) + 0.5F + uv * Vec2(chart.size - 1);
    }
}

}  // namespace

Atlas::Atlas(std::vector<Piece>& pieces) {
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!pieces[i].mesh.lightmapped) continue;
        for (Chart& chart : CutIntoCharts(pieces[i])) charts.emplace_back(std::move(chart)).piece = i;
    }
    float scale = texelsPerMetre;
    for (int tries = 0; (size = Pack(charts, pieces, scale)).y > largestSide; ++tries) {
        if (tries == mostCoarsenings)
            throw Fault("too many faces for one lightmap; give small things `lightmapDensity: 0`");
        scale *= coarsening;
    }

    // Sized before the parallel part, so that charts can fill their own texels without the list
    // growing.
    sites.resize(TexelCount());
    ParallelFor(charts.size(), [&](std::size_t i) {
        Piece& piece = pieces[charts[i].piece];
        MoveIntoPlace(charts[i], piece.mesh);
        PlaceTexelSites(piece, charts[i], *this);
    });
    for (const Piece& piece : pieces) {
        // Lightmapped pieces get an entry too, which keeps the list indexed by piece.
        firstVertexSite.push_back(sites.size());
        if (!piece.mesh.lightmapped) std::ranges::copy(VertexSites(piece), std::back_inserter(sites));
    }
}

}  // namespace bake
