#pragma once

#include <array>

#include "engine/graphics/Texture.h"
#include "engine/world/TypeInfo.h"

namespace engine {

/// The light at one place, on surfaces that face +x, -x, +y, -y, +z and -z.
struct Probe {
    static constexpr int sideCount = 6;

    /// On a surface with that unit normal: the three sides it faces, weighted by the normal's squares.
    Vec3 Toward(Vec3 normal) const;

    std::array<Vec3, sideCount> sides{};
};

/// Probes at even steps through a box. They light the things that move.
struct ProbeGrid {
    static void Describe(Type<ProbeGrid>& type);

    /// Raises a `Fault` unless the picture fits the counts.
    void Validate() const;
    bool Contains(Vec3 position) const;
    /// Blends the eight nearest. A place outside takes the light of the nearest place inside.
    Probe At(Vec3 position) const;

    Vec3 origin{0};
    float spacing = 1.0F;
    int countX = 1;
    int countY = 1;
    int countZ = 1;
    Asset<Texture> picture;  ///< Side s of probe (x, y, z) is the texel (s * countX + x, y * countZ + z).
};

}  // namespace engine
