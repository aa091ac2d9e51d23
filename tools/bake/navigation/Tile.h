#pragma once

#include <span>
#include <string>

#include "bake/navigation/Solids.h"

namespace bake {

/// One square of the navigation mesh.
struct Tile {
    /// Any coarser, and doorways close.
    static constexpr float cellSize = 0.15F;
    static constexpr int cells = 128;
    /// The cells by which the mesh keeps off walls: the player's radius.
    static constexpr int clearance = 2;
    /// The cells around it that it has to see to fit its neighbours.
    static constexpr int border = clearance + 3;
    static constexpr float size = cells * cellSize;

    /// In Detour's format; empty if nothing in it can be walked on.
    std::string Build(const Bounds& level) const;

    glm::ivec2 place{0};
    std::vector<const Triangle*> triangles;  ///< All that touch it or its border.
};

}  // namespace bake
