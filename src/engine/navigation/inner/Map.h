#pragma once

#include <DetourNavMeshQuery.h>

#include <optional>
#include <span>
#include <vector>

#include "engine/navigation/NavigationMesh.h"

namespace engine::navigation {

/// A point on the mesh.
struct Spot {
    dtPolyRef polygon = 0;
    Vec3 point{0};
};

/// The polygons that a way leads through.
struct Way {
    std::span<const dtPolyRef> polygons;  ///< Never empty. Good until the next search.
    Vec3 end;
    bool whole;  ///< It reaches the target's own polygon.
};

/// A scene's navigation mesh, ready to be searched.
class Map {
public:
    /// Raises a `Fault` if Detour refuses it.
    explicit Map(NavigationMesh baked);

    /// The nearest one, if any is within `reach` to the sides and a storey up or down.
    std::optional<Spot> Locate(Vec3 point, float reach) const;
    /// Searches a neighbourhood only, so that a target that cannot be reached costs little.
    Way FindWay(const Spot& from, Vec3 to) { return Search(query, from, to); }
    /// Searches the whole level.
    std::vector<Vec3> FindCorners(Vec3 from, Vec3 to) const;

    static constexpr int longestWay = 512;  // polygons
    /// How far from the mesh something may be and still count as standing on it.
    static constexpr float standingReach = 1.0F;

    dtNavMeshQuery query;
    const dtQueryFilter filter;

private:
    Way Search(const dtNavMeshQuery& search, const Spot& from, Vec3 to) const;
    std::optional<Spot> NearestSearched(const dtNavMeshQuery& search, Vec3 point) const;

    NavigationMesh data;  ///< Detour writes its links into the tiles.
    dtNavMesh mesh;
    mutable std::array<dtPolyRef, longestWay> found{};
};

}  // namespace engine::navigation
