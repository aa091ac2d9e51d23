#pragma once

#include "bake/scenery/StaticScene.h"

namespace bake {

/// Triangles of one piece that are laid flat together, and get a rectangle of the lightmap to themselves.
/// Their outermost points lie on the centres of its outermost texels, so filtering never reaches outside.
struct Chart {
    std::size_t piece = 0;
    std::vector<std::size_t> triangles;
    Vec2 metres{0};
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
};

/// Cuts a piece into charts. Vertices are doubled along the cuts, and `lightmapUv` runs from 0 to 1 in each.
std::vector<Chart> CutIntoCharts(Piece& piece);

}  // namespace bake
