#pragma once

#include "bake/scenery/Atlas.h"

namespace bake {

/// Puts each texel on or near the chart's triangles at the nearest place on them.
void PlaceTexelSites(const Piece& piece, const Chart& chart, Atlas& atlas);

std::vector<Site> VertexSites(const Piece& piece);

}  // namespace bake
