/*
 * Works out light on the processor: the ambient and directional light for a whole object, and the
 * lamps near the eye for one frame. `Lamps` picks its lights once, in the constructor, and packs
 * them into arrays whose places are relative to the eye, so `OnSpeck` takes an offset from that
 * same eye. `Reach` goes back to the lights themselves, which must therefore outlive it.
 */
#include "engine/renderer/Lighting.h"

#include "engine/graphics/Environment.h"
#include "engine/graphics/Graphics.h"
#include "engine/renderer/View.h"
#include "engine/world/SceneObject.h"

namespace engine {
namespace {

/// The share of a spot's angle within which it is at full strength.
constexpr float spotCore = 0.5F;

Vec3 LightOf(const Light& light) { return Vec3(light.color) * light.intensity; }

// Packed so that a dot product with (direction to the lamp, 1) gives the strength before clamping:
// 0 at the cone's edge, 1 at its core. For a spot of 60 degrees, 20 degrees off the axis gives
// (0.940 - 0.866) / (0.966 - 0.866), about 0.74. Other kinds get 1 in all directions.
Vec4 ConeOf(const Light& light) {
    if (light.kind != LightKind::spot) return {0, 0, 0, 1};
    const float halfAngle = glm::radians(light.spotAngle) / 2;
    const float edge = std::cos(halfAngle);
    return Vec4(-light.Object().Forward(), -edge) / (std::cos(halfAngle * spotCore) - edge);
}

}  // namespace

ObjectLight ObjectLight::Neutral() {
    ObjectLight light;
    light.ambient.sides.fill(Vec3(1));
    return light;
}

ObjectLight ObjectLight::InTheOpen(const Graphics& graphics, const Environment& environment) {
    const Vec3 sky(environment.ambientSky);
    const Vec3 ground(environment.ambientGround);
    const Vec3 side = (sky + ground) * 0.5F;
    ObjectLight light{.ambient = {{side, side, sky, ground, side, side}}};
    if (const Light* found = FindSun(graphics)) {
        light.sun = LightOf(*found);
        light.toSun = -found->Object().Forward();
    }
    return light;
}

Vec3 ObjectLight::OnSpeck() const {
    Vec3 brightest{0};
    for (const Vec3 side : ambient.sides) brightest = glm::max(brightest, side);
    return brightest + sun * 0.5F;
}

const Light* FindSun(const Graphics& graphics) {
    const auto& lights = graphics.lights.All();
    const auto found = std::ranges::find(lights, LightKind::directional, &Light::kind);
    return found == lights.end() ? nullptr : *found;
}

Lamps::Lamps(const Graphics& graphics, Vec3 eye) {
    // Dark lamps go before the cut to `maxLive`, so they take no place from a shining one. After
    // the sort the cut drops the farthest.
    std::ranges::copy_if(graphics.lights.All(), std::back_inserter(shining),
                         [](const Light* light) { return light->live && light->intensity > 0; });
    std::ranges::stable_sort(
        shining, {}, [&](const Light* light) { return glm::distance(light->Object().Position(), eye); });
    shining.resize(std::min(shining.size(), Light::maxLive));

    for (std::size_t i = 0; i < shining.size(); ++i) {
        const Light& light = *shining[i];
        places[i] = Vec4(light.Object().Position() - eye, 1 / light.range);
        cones[i] = ConeOf(light);
        lights[i] = LightOf(light);
    }
}

bool Lamps::Reach(const Bounds& box) const {
    return std::ranges::any_of(shining, [&](const Light* light) {
        return DistanceTo(box, light->Object().Position()) < light->range;
    });
}

Vec3 Lamps::OnSpeck(Vec3 fromEye) const {
    Vec3 sum{0};
    for (std::size_t i = 0; i < shining.size(); ++i) {
        const Vec3 toLamp = Vec3(places[i]) - fromEye;
        // The small addition keeps the division below from being by zero for a speck right at the
        // lamp.
        const float away = glm::length(toLamp) + 0.0001F;
        // Falls to zero at the lamp's range and is squared below: with a range of 10, a speck 5
        // away gets 0.5 * 0.5 = 0.25.
        const float reach = std::max(1 - away * places[i].w, 0.0F);
        const float cone = std::clamp(glm::dot(Vec4(toLamp / away, 1), cones[i]), 0.0F, 1.0F);
        sum += lights[i] * (reach * reach * cone);
    }
    return sum;
}

}  // namespace engine
