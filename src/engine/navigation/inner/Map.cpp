/*
 * Wraps a Detour mesh and answers where a point lies on it and how to get from there to a target.
 * `Search` does the work for both callers: `FindWay` lends it the small shared `query`,
 * `FindCorners` a large one of its own. The polygons it returns lie in `found`, so they must be
 * used before the next search.
 */
#include "engine/navigation/inner/Map.h"

#include "engine/base/Errors.h"

namespace engine::navigation {
namespace {

constexpr int nodesForAgents = 1024;
constexpr int nodesForLevel = 32768;
constexpr float storey = 3.0F;
/// A target off the mesh is looked for this far around, in turn.
constexpr std::array targetReaches{Map::standingReach, 8.0F, 64.0F};

}  // namespace

Map::Map(NavigationMesh baked) : data(std::move(baked)) {
    const dtNavMeshParams grid{{data.origin.x, data.origin.y, data.origin.z},
                               data.tileSize,
                               data.tileSize,
                               static_cast<int>(data.tiles.size()),
                               NavigationMesh::mostPolygonsInTile};
    dtStatus status = mesh.init(&grid);
    for (std::string& tile : data.tiles) {
        if (dtStatusFailed(status)) break;
        auto* bytes = reinterpret_cast<unsigned char*>(tile.data());
        // Flags of 0 leave the bytes in the ownership of `data`, so its strings must stay in place
        // for as long as `mesh` is in use.
        status = mesh.addTile(bytes, static_cast<int>(tile.size()), 0, 0, nullptr);
    }
    if (dtStatusFailed(status) || dtStatusFailed(query.init(&mesh, nodesForAgents)))
        throw Fault("the navigation mesh cannot be used; bake it again");
}

std::optional<Spot> Map::Locate(Vec3 point, float reach) const {
    // A reach of 1 looks 3 up and down, one of 8 looks 8.
    const Vec3 extent{reach, std::max(reach, storey), reach};
    Spot spot;
    query.findNearestPoly(&point.x, &extent.x, &filter, &spot.polygon, &spot.point.x);
    // The reference is still 0 when Detour finds no polygon in the box.
    return spot.polygon != 0 ? std::optional(spot) : std::nullopt;
}

Way Map::Search(const dtNavMeshQuery& search, const Spot& from, Vec3 to) const {
    std::optional<Spot> target;
    for (const float reach : targetReaches) {
        if (!target) target = Locate(to, reach);
    }
    // With no mesh near `to`, the way ends where it starts.
    if (!target) target = from;

    int count = 0;
    const auto polygons = [&] { return std::span(found.data(), static_cast<std::size_t>(count)); };
    // Both lambdas read `count` afresh, as the searches below change it.
    const auto arrives = [&] { return count > 0 && polygons().back() == target->polygon; };

    // In the open a straight line is both the cheapest search and the best way.
    float share = 0;
    // The ray has to be given somewhere to write these; they are not read here.
    Vec3 wallNormal{0};
    search.raycast(from.polygon, &from.point.x, &target->point.x, &filter, &share, &wallNormal.x,
                   found.data(), &count, longestWay);
    // A ray that met a wall leaves the polygons up to it, which the full search replaces.
    if (!arrives()) {
        search.findPath(from.polygon, target->polygon, &from.point.x, &target->point.x, &filter, found.data(),
                        &count, longestWay);
    }
    if (arrives()) return {polygons(), target->point, true};

    // This reads the nodes that `findPath` has just left in `search`, so no other path search may
    // run on it in between.
    if (const std::optional<Spot> nearest = NearestSearched(search, to))
        search.getPathFromDijkstraSearch(nearest->polygon, found.data(), &count, longestWay);
    // A `Way` holds at least one polygon, and `back()` below relies on it.
    if (count == 0) found[static_cast<std::size_t>(count++)] = from.polygon;
    Vec3 end = from.point;
    // The way ends at the point of its last polygon that is nearest to `to`.
    search.closestPointOnPoly(polygons().back(), &to.x, &end.x, nullptr);
    return {polygons(), end, false};
}

// Detour's own choice goes by the middles of edges, which on large polygons are metres out.
std::optional<Spot> Map::NearestSearched(const dtNavMeshQuery& search, Vec3 point) const {
    constexpr int mostCandidates = 256;
    constexpr Vec3 extent{6, storey, 6};
    std::array<dtPolyRef, mostCandidates> candidates{};
    int count = 0;
    search.queryPolygons(&point.x, &extent.x, &filter, candidates.data(), &count, mostCandidates);

    std::optional<Spot> nearest;
    for (const dtPolyRef polygon : std::span(candidates.data(), static_cast<std::size_t>(count))) {
        // A polygon that the search did not expand may be out of reach.
        if (!search.isInClosedList(polygon)) continue;
        Spot spot{polygon};
        search.closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
        if (!nearest || glm::distance(spot.point, point) < glm::distance(nearest->point, point))
            nearest = spot;
    }
    return nearest;
}

std::vector<Vec3> Map::FindCorners(Vec3 from, Vec3 to) const {
    const std::optional<Spot> start = Locate(from, standingReach);
    dtNavMeshQuery search;
    if (!start || dtStatusFailed(search.init(&mesh, nodesForLevel))) return {};

    const Way way = Search(search, *start, to);
    std::vector<Vec3> corners(longestWay);
    int count = 0;
    search.findStraightPath(&start->point.x, &way.end.x, way.polygons.data(),
                            static_cast<int>(way.polygons.size()), &corners.front().x, nullptr, nullptr,
                            &count, longestWay);
    // Cuts off the room that Detour left unused.
    corners.resize(static_cast<std::size_t>(count));
    return corners;
}

}  // namespace engine::navigation
