/*
 * Cleans up baked light in place, with one value for each site of the atlas. `Blur` evens out
 * neighbouring texels that see each other, `FillGaps` gives light to the sites that have none of
 * their own, and `StitchSeams` shifts texels until filtered reads agree along joined edges. Only
 * the stitching carries light from one chart to another. It reads through `Footprint`, which also
 * knows how to change what it reads.
 */
#include "bake/scenery/Filters.h"

#include "bake/scenery/Edges.h"
#include "bake/scenery/Flood.h"
#include "engine/base/Parallel.h"

namespace bake {
namespace {

// At a quarter, one sweep weighs a texel and its two neighbours as 1:2:1, so that 0, 4, 0 becomes
// 1, 2, 1. Above a half, two neighbours would overshoot and swap their order.
constexpr float blurShare = 0.25F;
constexpr float seamDegrees = 5.0F;
constexpr float stitchesPerTexel = 3.0F;
constexpr int stitchPasses = 12;

/// The four texels that filtering reads for one place, and their weights.
struct Footprint {
    // `uv` counts in texels, whose centres lie at halves. At 3.7 across, `from` is 3.2, so texel 3
    // weighs 0.8 and texel 4 weighs 0.2. The clamps keep places at the rim inside the atlas.
    Footprint(const Atlas& atlas, Vec2 uv) {
        const Vec2 from = glm::max(uv - 0.5F, 0.0F);
        for (std::size_t i = 0; i < sites.size(); ++i) {
            const glm::ivec2 step(i % 2, i / 2);
            const Vec2 share = glm::mix(1.0F - glm::fract(from), glm::fract(from), Vec2(step));
            sites[i] = atlas.SiteAt(glm::min(glm::ivec2(from) + step, atlas.size - 1));
            weights[i] = share.x * share.y;
            power += weights[i] * weights[i];
        }
    }

    Vec3 Read(const LightValues& light) const {
        Vec3 sum(0);
        for (std::size_t i = 0; i < sites.size(); ++i) sum += weights[i] * light[sites[i]];
        return sum;
    }

    /// The smallest change to the texels that changes what is read by `change`.
    void Shift(LightValues& light, Vec3 change) const {
        // Reading weighs each texel once more, so the squares in `power` cancel out. With weights
        // of 0.5, 0.5, 0 and 0, `power` is 0.5: two texels move by the full change, and so does
        // what is read.
        for (std::size_t i = 0; i < sites.size(); ++i) light[sites[i]] += change * weights[i] / power;
    }

    std::array<std::size_t, 4> sites{};
    std::array<float, 4> weights{};
    float power = 0;
};

}  // namespace

Blur::Blur(const Atlas& texels, const Tracer& tracer) : atlas(texels) {
    for (const int axis : {0, 1}) {
        std::vector<std::uint8_t>& links = linked[static_cast<std::size_t>(axis)];
        // Bytes start at 0, so pairs with an unused texel stay unlinked. Unlike the bits of a
        // `vector<bool>`, they can be written next to each other from several threads.
        links.resize(atlas.TexelCount());
        ParallelFor(atlas.charts.size(), [&](std::size_t chart) {
            atlas.ForEachPair(atlas.charts[chart], axis, [&](std::size_t site, std::size_t next) {
                const Site& from = atlas.sites[site];
                const Site& to = atlas.sites[next];
                if (!from.IsUsed() || !to.IsUsed()) return;
                const Vec3 way = to.position - from.position;
                // Without a direction there is nothing to trace along, so such texels count as
                // linked.
                links[site] = Direction(way) == Vec3(0) ||
                              !tracer.IsBlocked(from.position, Direction(way), glm::length(way));
            });
        });
    }
}

void Blur::Apply(LightValues& light, const Soundness& sound, int passes) const {
    for (int sweep = 0; sweep < passes * 2; ++sweep) {
        const int axis = sweep % 2;
        // Flows are reckoned from the light before the sweep, so the order of the pairs does not
        // matter. What one texel gains the other loses, which keeps the sum of the light.
        const LightValues before = light;
        for (const Chart& chart : atlas.charts) {
            atlas.ForEachPair(chart, axis, [&](std::size_t site, std::size_t next) {
                if (!linked[static_cast<std::size_t>(axis)][site] || !sound[site] || !sound[next]) return;
                const Vec3 flow = (before[next] - before[site]) * blurShare;
                light[site] += flow;
                light[next] -= flow;
            });
        }
    }
}

void FillGaps(LightValues& light, const Soundness& sound, const Atlas& atlas,
              const std::vector<Piece>& pieces) {
    Neighbours pairs;
    const auto add = [&](std::size_t a, std::size_t b) {
        // A pair of sound sites has nothing to fill.
        if (!sound[a] || !sound[b]) pairs.emplace_back(a, b);
    };
    for (const Chart& chart : atlas.charts) {
        for (const int axis : {0, 1}) atlas.ForEachPair(chart, axis, add);
    }
    // Vertices that carry their own light have no neighbouring texels, so the sides of their
    // triangles link them instead. The last corner wraps round to the first: index 5 pairs with 3.
    for (std::size_t piece = 0; piece < pieces.size(); ++piece) {
        const Mesh& mesh = pieces[piece].mesh;
        if (mesh.lightmapped) continue;
        const std::size_t first = atlas.firstVertexSite[piece];
        for (std::size_t i = 0; i < mesh.indices.size(); ++i)
            add(first + mesh.indices[i], first + mesh.indices[i - i % 3 + (i + 1) % 3]);
    }
    Flood(light, sound, pairs);
}

void StitchSeams(LightValues& light, const Atlas& atlas, const std::vector<Piece>& pieces) {
    std::vector<std::pair<Footprint, Footprint>> stitches;
    for (const auto& [a, b] : FindJoins(pieces, seamDegrees)) {
        // The second edge runs the other way, so its ends are swapped to put the same place at 0
        // and 2, and at 1 and 3.
        const std::array ends{a.From().lightmapUv, a.To().lightmapUv, b.To().lightmapUv, b.From().lightmapUv};
        // Both sides read the same texels here, as within a chart, and agree already.
        if (ends[0] == ends[2] && ends[1] == ends[3]) continue;
        const float texels = std::max(glm::distance(ends[0], ends[1]), glm::distance(ends[2], ends[3]));
        const int count = static_cast<int>(texels * stitchesPerTexel) + 1;
        for (int i = 0; i < count; ++i) {
            const float along = (static_cast<float>(i) + 0.5F) / static_cast<float>(count);
            stitches.emplace_back(Footprint(atlas, glm::mix(ends[0], ends[1], along)),
                                  Footprint(atlas, glm::mix(ends[2], ends[3], along)));
        }
    }
    for (int pass = 0; pass < stitchPasses; ++pass) {
        // Ever smaller steps settle on the best fit where the two sides cannot agree exactly.
        const float step = 1.0F / static_cast<float>(pass + 2);
        for (const auto& [a, b] : stitches) {
            // Both sides move, so the first pass, with a step of a half, makes them meet in the
            // middle: 1 and 3 both become 2. Later stitches may disturb that again where they
            // share texels, hence the further passes.
            const Vec3 change = (b.Read(light) - a.Read(light)) * step;
            a.Shift(light, change);
            b.Shift(light, -change);
        }
    }
}

}  // namespace bake
