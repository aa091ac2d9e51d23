#pragma once

#include "bake/models/land/Feature.h"

namespace bake::models {

/// The lie of a stretch of country: a height for every place (x, z) on its map.
struct Land {
    explicit Land(const Node& node);

    float HeightAt(Vec2 place) const;
    /// Metres to the nearest open ground; negative on a way.
    float Remoteness(Vec2 place) const;
    /// The last way or site whose open ground holds `place`, or none.
    const Feature* OpenAt(Vec2 place) const;

    /// The places of a grid of `step` over the map, each moved by chance up to `stray` steps.
    Outline Grid(float step, float stray, std::uint64_t seed) const;

    Vec2 low{0};
    Vec2 high{0};
    Outline noise;  ///< Pairs of wavelength and height.
    Outline rise;   ///< Height by remoteness.
    std::vector<Feature> features;
};

/// Smooth, between -1 and 1, with about one bump for each unit.
float Noise(Vec2 place, std::uint64_t seed);

}  // namespace bake::models
