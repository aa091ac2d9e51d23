#pragma once

#include <array>

#include "engine/graphics/Light.h"
#include "engine/scenery/ProbeGrid.h"

namespace engine {

class Environment;
class Graphics;

/// The light in which a whole object stands.
struct ObjectLight {
    /// Leaves colours as they are.
    static ObjectLight Neutral();
    /// Where nothing is baked: the environment's ambient light and the directional light, without shadows.
    static ObjectLight InTheOpen(const Graphics& graphics, const Environment& environment);

    /// On something so small that it shines as its brightest side does.
    Vec3 OnSpeck() const;

    Probe ambient;
    Vec3 sun{0};
    Vec3 toSun{0, 1, 0};
};

/// The first directional light, or none.
const Light* FindSun(const Graphics& graphics);

/// The live lights that shine in one frame, in the form that Surface.frag takes.
class Lamps {
public:
    Lamps() = default;
    Lamps(const Graphics& graphics, Vec3 eye);

    bool Reach(const Bounds& box) const;
    /// On a speck there, which faces every lamp: as Surface.frag has them shine, with their falloff.
    Vec3 OnSpeck(Vec3 fromEye) const;

    std::array<Vec4, Light::maxLive> places{};
    std::array<Vec4, Light::maxLive> cones{};
    std::array<Vec3, Light::maxLive> lights{};

private:
    std::vector<const Light*> shining;
};

}  // namespace engine
