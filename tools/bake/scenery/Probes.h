#pragma once

#include "bake/scenery/Lighting.h"
#include "engine/scenery/ProbeGrid.h"

namespace bake {

/// Grids without their pictures: a fine one around each group of finely lightmapped pieces, then one over
/// all.
std::vector<ProbeGrid> PlanProbes(const std::vector<Piece>& pieces);

/// The grid's picture. The surfaces must be lit already.
Texture LightProbes(const ProbeGrid& grid, const Lighting& lighting);

}  // namespace bake
