#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

/// Where a scene can be walked, baked under the scene's address.
struct NavigationMesh {
    static constexpr AssetKind kind{"navigation", ".mesh"};
    /// A reference to a polygon has 22 bits to share between these two.
    static constexpr int mostTiles = 1 << 11;
    static constexpr int mostPolygonsInTile = 1 << 11;

    /// Raises a `Fault` for a damaged file. Detour trusts its tiles, so a checksum stands guard.
    static NavigationMesh Parse(const AssetFile& file);
    std::string Encode() const;

    Vec3 origin{0};  ///< The low corner of the grid of tiles.
    float tileSize = 0;
    std::vector<std::string> tiles;  ///< In Detour's format.
};

}  // namespace engine
