/*
 * Bakes the navigation mesh of a scene from the triangles of its solids. The triangles are hashed
 * to tell whether the work is already known; if not, they are sorted into square tiles, the tiles
 * are built in parallel, and those with something to walk on are written as one asset. The tiles
 * hold pointers to the triangles, which must stay in place until all are built.
 */
#include "bake/navigation/BakeNavigation.h"

#include "bake/navigation/Tile.h"
#include "engine/base/Errors.h"
#include "engine/base/Hash.h"
#include "engine/base/Parallel.h"
#include "engine/navigation/NavigationMesh.h"

namespace bake {
namespace {

std::vector<Tile> SortIntoTiles(const std::vector<Triangle>& triangles, const Bounds& level) {
    const auto placeOf = [&](Vec3 point) {
        return glm::ivec2(glm::floor(Vec2(point.x - level.min.x, point.z - level.min.z) / Tile::size));
    };
    // The far edge lies in a tile too, hence the one more: 40 m at 19.2 m a tile ends in tile 2
    // and makes 3.
    const glm::ivec2 count = placeOf(level.max) + 1;
    // Multiplied as a wider type, since a huge level could overflow an int.
    if (static_cast<long long>(count.x) * count.y > NavigationMesh::mostTiles) {
        throw Fault(
            "{:.0f} x {:.0f} m is too much for a navigation mesh; give what nobody walks on a "
            "NavigationObstacle",
            level.Size().x, level.Size().z);
    }

    std::vector<Tile> tiles(static_cast<std::size_t>(count.x * count.y));
    constexpr float margin = Tile::border * Tile::cellSize;
    for (const Triangle& triangle : triangles) {
        Bounds bounds;
        for (const Vec3 corner : triangle) bounds.Include(corner);
        // The margin is 0.75 m, so a triangle from x = 18.8 to 19 goes into tiles 0 and 1, and
        // both see it when they fit their edges.
        const glm::ivec2 first = glm::max(placeOf(bounds.min - margin), 0);
        const glm::ivec2 last = glm::min(placeOf(bounds.max + margin), count - 1);
        for (int z = first.y; z <= last.y; ++z) {
            for (int x = first.x; x <= last.x; ++x) {
                Tile& tile = tiles[static_cast<std::size_t>(z * count.x + x)];
                tile.place = {x, z};
                tile.triangles.push_back(&triangle);
            }
        }
    }
    return tiles;
}

void WriteMesh(Job& job, const std::vector<Triangle>& triangles) {
    Bounds level;
    for (const Triangle& triangle : triangles) {
        for (const Vec3 corner : triangle) level.Include(corner);
    }
    // Recast drops what lies right at the limits.
    level.min.y -= 1;
    level.max.y += 1;

    const std::vector<Tile> tiles = SortIntoTiles(triangles, level);
    NavigationMesh mesh{level.min, Tile::size, std::vector<std::string>(tiles.size())};
    // Each call writes its own slot, so no lock is needed.
    ParallelFor(tiles.size(), [&](std::size_t i) { mesh.tiles[i] = tiles[i].Build(level); });
    // Every packed tile carries its own place, so the order and gaps of this list mean nothing.
    std::erase(mesh.tiles, "");
    if (mesh.tiles.empty()) return;
    constexpr AssetKind kind = NavigationMesh::kind;
    job.Write(fmt::format("{}/{}{}", kind.folder, job.Address(), kind.extension), mesh.Encode());
}

}  // namespace

void BakeNavigation(Job& job) {
    const std::vector<Triangle> triangles = GatherSolids(job);
    if (triangles.empty()) return;
    Hasher hasher;
    for (const Triangle& triangle : triangles) hasher.AddBits(triangle);
    job.WriteUnlessKnown(hasher.Hex(), [&] { WriteMesh(job, triangles); });
}

}  // namespace bake
