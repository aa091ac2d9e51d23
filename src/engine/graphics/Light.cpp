/*
 * Checks a light's fields, and keeps it in the graphics service's list while it is enabled.
 */
#include "engine/graphics/Light.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/Graphics.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
    type.FIELD(kind)
        .FIELD(color)
        .FIELD(intensity)
        .FIELD(range)
        .FIELD(spotAngle)
        .FIELD(softness)
        .FIELD(live)
        .FIELD(lightSet);
}

void Light::Validate() const {
    // Holds for a directional light as well, which passes with the default of 10.
    if (range <= 0) throw Fault("a light's range must be above 0");
    if (spotAngle <= 0 || spotAngle >= 180) throw Fault("a spot's angle must lie between 0 and 180");
    if (softness < 0) throw Fault("a light's softness cannot be below 0");
    // An unset value passes; with `maxSets` at 4, 0 to 3 do too.
    if (lightSet && (*lightSet < 0 || *lightSet >= maxSets))
        throw Fault("lightSet must be 0 to {}", maxSets - 1);
    // The default kind is a point, so setting `live` alone is valid.
    if (live && kind == LightKind::directional) throw Fault("only a point or a spot can be live");
}

void Light::OnEnable() { Use<Graphics>().lights.Add(*this); }
void Light::OnDisable() { Use<Graphics>().lights.Remove(*this); }

}  // namespace engine
