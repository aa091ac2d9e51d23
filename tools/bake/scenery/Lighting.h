#pragma once

#include "bake/scenery/Atlas.h"
#include "bake/scenery/Sampling.h"
#include "bake/scenery/Tracer.h"

namespace bake {

/// A value for each site of an atlas. Like the renderer, the bake reckons light as it is shown, in sRGB.
using LightValues = std::vector<Vec3>;

/// What a lamp gives to a place, before shadows.
struct Beam {
    Vec3 color{0};
    Vec3 toLamp{0};
    float distance = 0;
};

Beam BeamOf(const Lamp& lamp, Vec3 position);

/// The light that arrives at places in a scene, under one set of its lamps.
struct Lighting {
    struct Seen {
        Vec3 light;
        bool inside;  ///< The ray met the back of a surface.
    };

    /// How much of the lamp shows from `position`, 0..1.
    float Visibility(const Lamp& lamp, const Beam& beam, Vec3 position, const Pattern& pattern) const;
    /// The sky, or a surface as it glows and reflects `surfaces`.
    Seen Look(Vec3 origin, Vec3 direction) const;

    const StaticScene& scene;
    const Atlas& atlas;
    const Tracer& tracer;
    std::vector<Lamp> lamps;
    LightValues surfaces;
};

}  // namespace bake
