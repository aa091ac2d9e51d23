#pragma once

#include "engine/graphics/Blocks.h"

namespace bake {

/// The colours of 16 texels as one ETC2 block, in whichever of its modes misses them least: ETC1's halves,
/// each of one colour with brighter and darker shades; two colours with shades, for sharp edges (T and H);
/// or a planar gradient, which keeps smooth light smooth.
std::uint64_t EncodeColor(const engine::blocks::Block& block);

/// Their opacity as one EAC block.
std::uint64_t EncodeAlpha(const engine::blocks::Block& block);

}  // namespace bake
