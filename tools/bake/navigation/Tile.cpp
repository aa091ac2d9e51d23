/*
 * Builds one tile of the navigation mesh with Recast and packs it for Detour. Triangles become a
 * field of solid cells, from which come the floors with enough headroom, then regions, outlines,
 * polygons and finer heights. Each stage reads the one before it, so their order is fixed. A tile
 * without floor ends early as an empty string, while a failed stage throws.
 */
#include "bake/navigation/Tile.h"

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "engine/base/Errors.h"
#include "engine/navigation/NavigationMesh.h"

namespace bake {
namespace {

// In metres, so the headroom of 36 cells is 1.8 m and the climb of 6 is 0.3 m.
constexpr float cellHeight = 0.05F;
// What the player can do upright, in cells of that height.
constexpr int headroom = 36;
constexpr int climb = 6;
/// The height of the normal of a slope of 45 degrees.
constexpr float steepest = 0.7F;

// In cells.
constexpr int smallestIsland = 64;
// Regions below this are merged into neighbours where possible; 400 cells are 9 square metres.
constexpr int smallestRegion = 400;
constexpr int longestEdge = 64;
constexpr float edgeError = 1.0F;

// Of the heights within polygons, in metres. Rays find the true ground.
constexpr float sampleSpacing = 1.5F;
constexpr float heightError = 0.2F;

// Detour takes no more than 6 corners to a polygon.
constexpr int cornersPerPolygon = 6;
constexpr unsigned short walkableFlag = 1;

// Recast's objects have their own free functions, so each owner is given the one that fits.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool done) {
    if (!done) throw Fault("Recast could not make a navigation mesh of this scene");
}

/// Colliders are solid from both sides, so the winding says nothing.
unsigned char AreaOf(const Triangle& triangle) {
    const Vec3 normal = Direction(glm::cross(triangle[1] - triangle[0], triangle[2] - triangle[0]));
    // A steep triangle is still put into the field, where it blocks the way without being floor.
    return std::abs(normal.y) > steepest ? RC_WALKABLE_AREA : RC_NULL_AREA;
}

Owned<rcCompactHeightfield> FindFloors(rcContext& context, const Tile& tile, const Bounds& level) {
    const Vec3 margin = Vec3(1, 0, 1) * (Tile::border * Tile::cellSize);
    const Vec3 corner = level.min + Vec3(tile.place.x, 0, tile.place.y) * Tile::size;
    const Vec3 low = corner - margin;
    const Vec3 high = Vec3(corner.x + Tile::size, level.max.y, corner.z + Tile::size) + margin;
    // 128 cells and 5 of border at either side make 138, which is 20.7 m and matches `low` and
    // `high`.
    constexpr int side = Tile::cells + 2 * Tile::border;

    rcHeightfield solid;
    Require(rcCreateHeightfield(&context, solid, side, side, &low.x, &high.x, Tile::cellSize, cellHeight));
    for (const Triangle* triangle : tile.triangles) {
        const auto& [a, b, c] = *triangle;
        Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, AreaOf(*triangle), solid, 1));
    }
    // This has to come before the ledge filter, as it can make spans walkable again that the other
    // had ruled out.
    rcFilterLowHangingWalkableObstacles(&context, climb, solid);
    rcFilterLedgeSpans(&context, headroom, climb, solid);
    rcFilterWalkableLowHeightSpans(&context, headroom, solid);

    Owned<rcCompactHeightfield> floors(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, headroom, climb, solid, *floors));
    // Takes 2 cells, or 0.3 m, off along walls and drops, so that a walker's centre can use all
    // that is left.
    Require(rcErodeWalkableArea(&context, Tile::clearance, *floors));
    // The regions grow along this field, so it must be there first.
    Require(rcBuildDistanceField(&context, *floors));
    Require(rcBuildRegions(&context, *floors, Tile::border, smallestIsland, smallestRegion));
    return floors;
}

std::string Pack(const rcPolyMesh& mesh, const rcPolyMeshDetail& detail, glm::ivec2 place) {
    dtNavMeshCreateParams tile{
        .verts = mesh.verts,
        .vertCount = mesh.nverts,
        .polys = mesh.polys,
        .polyFlags = mesh.flags,
        .polyAreas = mesh.areas,
        .polyCount = mesh.npolys,
        .nvp = mesh.nvp,
        .detailMeshes = detail.meshes,
        .detailVerts = detail.verts,
        .detailVertsCount = detail.nverts,
        .detailTris = detail.tris,
        .detailTriCount = detail.ntris,
        .tileX = place.x,
        .tileY = place.y,
        .walkableHeight = headroom * cellHeight,
        .walkableRadius = Tile::clearance * Tile::cellSize,
        .walkableClimb = climb * cellHeight,
        .cs = Tile::cellSize,
        .ch = cellHeight,
        .buildBvTree = true,
    };
    // Recast has already taken the border off these bounds, so neighbouring tiles meet edge to
    // edge.
    rcVcopy(tile.bmin, mesh.bmin);
    rcVcopy(tile.bmax, mesh.bmax);

    unsigned char* bytes = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&tile, &bytes, &size));
    // Detour allocated the bytes, so they are copied and then given back through its own function.
    std::string packed(bytes, bytes + size);
    dtFree(bytes);
    return packed;
}

}  // namespace

std::string Tile::Build(const Bounds& level) const {
    if (triangles.empty()) return {};
    rcContext context(false);
    const Owned<rcCompactHeightfield> floors = FindFloors(context, *this, level);

    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *floors, edgeError, longestEdge, *outlines));
    if (outlines->nconts == 0) return {};

    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *outlines, cornersPerPolygon, *mesh));
    if (mesh->npolys == 0) return {};
    Require(mesh->npolys <= NavigationMesh::mostPolygonsInTile);
    // Recast leaves the flags at zero, and Detour's query filter passes no polygon without a flag.
    std::fill_n(mesh->flags, mesh->npolys, walkableFlag);

    const Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail(), rcFreePolyMeshDetail);
    Require(rcBuildPolyMeshDetail(&context, *mesh, *floors, sampleSpacing, heightError, *detail));
    return Pack(*mesh, *detail, place);
}

}  // namespace bake
