#pragma once

#include "bake/scenery/Lighting.h"

namespace bake {

/// For each site: 1 if its light counts, 0 if it is unused or lies inside something.
using Soundness = std::vector<std::uint8_t>;

/// Takes the noise out of a lightmap, without carrying light through a wall that stands on it.
class Blur {
public:
    Blur(const Atlas& texels, const Tracer& tracer);
    void Apply(LightValues& light, const Soundness& sound, int passes) const;

private:
    const Atlas& atlas;
    /// By axis and texel: whether it sees the next one.
    std::array<std::vector<std::uint8_t>, 2> linked;
};

/// Gives each site that is not sound the light of the nearest ones that are.
void FillGaps(LightValues& light, const Soundness& sound, const Atlas& atlas,
              const std::vector<Piece>& pieces);

/// Makes the filtered light agree on both sides wherever a smooth surface runs from one chart into another.
void StitchSeams(LightValues& light, const Atlas& atlas, const std::vector<Piece>& pieces);

}  // namespace bake
