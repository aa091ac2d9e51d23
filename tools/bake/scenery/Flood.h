#pragma once

#include <span>

#include "bake/Prelude.h"

namespace bake {

using Neighbours = std::vector<std::pair<std::uint32_t, std::uint32_t>>;

/// Spreads the values that are `sound` to the rest, ring by ring, each taking the mean of its sound
/// neighbours. What no sound value reaches stays as it is.
void Flood(std::span<Vec3> values, std::span<const std::uint8_t> sound, const Neighbours& pairs);

}  // namespace bake
