/*
 * Plans grids of probes over the scene and bakes the light at each probe into a picture. Crowded
 * places get finer grids besides the one that covers everything. For each grid, `LightProbes`
 * measures all cells in parallel, floods light into those that lie inside something, and stores
 * the sides next to each other. The rays read `lighting.surfaces`, so the surfaces must be lit
 * first.
 */
#include "bake/scenery/Probes.h"

#include "bake/scenery/Flood.h"
#include "engine/base/Parallel.h"
#include "engine/scenery/StoredLight.h"

namespace bake {
namespace {

constexpr float finestSpacing = 1.0F;
constexpr float mostProbes = 60'000;
/// Metres above the highest surface in which something may still stand.
constexpr float headroom = 2.0F;
constexpr int probeRays = 48;
/// Lower than for a surface: from under the ground, half of all rays meet nothing at all.
constexpr int mostRaysInside = probeRays / 5;

// This order is also that of `Probe::sides`, and of the blocks in the picture from left to right.
constexpr std::array<Vec3, Probe::sideCount> sideNormals{
    {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}}};

/// Probes stand in the middles of cells, since floors and walls tend to lie on the bounds.
ProbeGrid GridOver(const Bounds& box) {
    const Vec3 size = box.Size() + Vec3(0, headroom, 0);
    // The spacing grows by a tenth until the grid is small enough. A box of 100 by 8 by 100 metres
    // would need 102 * 11 * 102 = 114,444 probes at one metre, and ends at 1.331 metres with 78 *
    // 9 * 78 = 54,756.
    float spacing = finestSpacing;
    // The grid starts half a cell before the box, so the two extra columns put probes beyond both
    // of its sides: 10 metres at a spacing of 1 take 12, from -0.5 to 10.5.
    const auto counts = [&] { return glm::ceil(size / spacing) + Vec3(2, 1, 2); };
    while (counts().x * counts().y * counts().z > mostProbes) spacing *= 1.1F;
    const glm::ivec3 count = counts();
    return {box.min - spacing / 2, spacing, count.x, count.y, count.z};
}

void Join(Bounds& box, const Bounds& other) {
    box.Include(other.min);
    box.Include(other.max);
}

void AddToGroups(std::vector<Bounds>& groups, Bounds box) {
    const auto touches = [&](const Bounds& group) {
        // Boxes also touch across a gap smaller than `headroom`: one that ends at 10 and one that
        // begins at 11.5 are merged if the other axes agree.
        return glm::all(glm::lessThan(glm::max(group.min, box.min), glm::min(group.max, box.max) + headroom));
    };
    // The box grows with each merge and may now reach a group that it missed before, so the search
    // starts over.
    for (auto near = std::ranges::find_if(groups, touches); near != groups.end();
         near = std::ranges::find_if(groups, touches)) {
        Join(box, *near);
        groups.erase(near);
    }
    groups.push_back(box);
}

/// None inside something.
std::optional<Probe> Measure(const Lighting& lighting, Vec3 position) {
    // The same rays everywhere, so that light does not flicker on a thing that moves.
    const Pattern pattern;
    std::array<Vec4, Probe::sideCount> sums{};
    int inside = 0;
    for (int ray = 0; ray < probeRays; ++ray) {
        const Vec3 direction = OnSphere(pattern.At(ray, probeRays));
        const Lighting::Seen seen = lighting.Look(position, direction);
        // The tenth ray that meets a back gives the place up, without casting the rest.
        if (seen.inside && ++inside > mostRaysInside) return std::nullopt;
        // `w` sums up the cosines, which makes each side a mean weighted by how squarely the rays
        // meet it. Rays from behind a side count for nothing.
        for (std::size_t side = 0; side < sums.size(); ++side)
            sums[side] += Vec4(seen.light, 1) * std::max(glm::dot(direction, sideNormals[side]), 0.0F);
    }
    Probe probe;
    for (std::size_t side = 0; side < sums.size(); ++side)
        probe.sides[side] = Vec3(sums[side]) / sums[side].w;
    // `Look` finds only sky and surfaces, so the lamps' direct light is added on top of the mean.
    for (const Lamp& lamp : lighting.lamps) {
        const Beam beam = BeamOf(lamp, position);
        // Lamps out of range give no colour, and need no shadow rays.
        if (beam.color == Vec3(0)) continue;
        const Vec3 light = beam.color * lighting.Visibility(lamp, beam, position, pattern);
        for (std::size_t side = 0; side < sums.size(); ++side)
            probe.sides[side] += light * std::max(glm::dot(beam.toLamp, sideNormals[side]), 0.0F);
    }
    return probe;
}

}  // namespace

std::vector<ProbeGrid> PlanProbes(const std::vector<Piece>& pieces) {
    Bounds whole;
    std::vector<Bounds> groups;
    for (const Piece& piece : pieces) {
        const Bounds box = piece.mesh.Measure();
        Join(whole, box);
        if (piece.density > 1) AddToGroups(groups, box);
    }
    const ProbeGrid coarse = GridOver(whole);
    std::vector<ProbeGrid> grids;
    for (const Bounds& group : groups) {
        // In a small scene the coarse grid already has the finest spacing, and a group's own grid
        // would add nothing.
        if (const ProbeGrid fine = GridOver(group); fine.spacing < coarse.spacing) grids.push_back(fine);
    }
    // Coming last, it leaves the finer grids to be found first by a search from the front.
    grids.push_back(coarse);
    return grids;
}

Texture LightProbes(const ProbeGrid& grid, const Lighting& lighting) {
    const glm::ivec3 counts(grid.countX, grid.countY, grid.countZ);
    // Cells run along x first, then z, then y. With counts of 4, 3 and 5 the strides are 1, 20 and
    // 4, so index 27 is the cell at x 3, y 1, z 1.
    const glm::ivec3 strides(1, counts.x * counts.z, counts.x);
    const auto cellOf = [&](std::size_t index) { return static_cast<int>(index) / strides % counts; };
    const auto count = static_cast<std::size_t>(counts.x * counts.y * counts.z);

    // The ground's ambient light remains wherever no sound probe can be reached, as when a whole
    // grid lies inside something.
    std::vector<LightValues> sides(Probe::sideCount, LightValues(count, lighting.scene.ground));
    std::vector<std::uint8_t> sound(count);
    ParallelFor(count, [&](std::size_t i) {
        const std::optional<Probe> probe = Measure(lighting, grid.origin + Vec3(cellOf(i)) * grid.spacing);
        if (!probe) return;
        sound[i] = 1;
        for (std::size_t side = 0; side < sides.size(); ++side) sides[side][i] = probe->sides[side];
    });

    Neighbours pairs;
    for (std::size_t i = 0; i < count; ++i) {
        // The last cell on an axis is left out, since a stride further lies another row or the end
        // of the grid.
        for (int axis = 0; axis < 3; ++axis) {
            if (cellOf(i)[axis] + 1 < counts[axis])
                pairs.emplace_back(i, static_cast<int>(i) + strides[axis]);
        }
    }
    // Layers of equal height lie below one another, each `counts.z` rows high. With counts of 4, 3
    // and 5, the cell at x 3, y 1, z 1 is in row 6, and in column 7 for the second side.
    Texture picture = Texture::Filled(counts.x * Probe::sideCount, counts.y * counts.z, Texel(0));
    int firstColumn = 0;
    for (LightValues& side : sides) {
        Flood(side, sound, pairs);
        for (std::size_t i = 0; i < count; ++i) {
            const glm::ivec3 cell = cellOf(i);
            picture.At(firstColumn + cell.x, cell.y * counts.z + cell.z) = EncodeLight(side[i]);
        }
        firstColumn += counts.x;
    }
    return picture;
}

}  // namespace bake
