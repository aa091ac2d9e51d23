/*
 * Turns live particles into quads that face the eye, lit, fogged and with colours multiplied by
 * opacity. `GatherParticles` picks the effects in view and sorts them; a `QuadMaker` for each then
 * adds its particles in the effect's own order. Weather, an effect with `aroundEye`, is first
 * wrapped into a cube around the eye and thinned at its rim, and then takes the same path as the
 * rest.
 */
#include "engine/renderer/ParticleGatherer.h"

#include "engine/particles/Particles.h"
#include "engine/particles/ParticlesModule.h"
#include "engine/particles/Shelter.h"
#include "engine/world/SceneObject.h"

namespace engine {
namespace {

/// Size over distance. A particle fades away between these, or a cloud around the eye would cover the screen
/// many times over.
constexpr float largeLook = 0.5F;
constexpr float largestLook = 0.9F;
/// No effect throws anything further from its object, in metres.
constexpr float effectReach = 8;
/// The share of the way to the weather's rim from which it thins out.
constexpr float weatherCore = 0.7F;
/// A flake nearer than this, in metres, would be a blot on the screen.
constexpr float weatherGap = 0.5F;
constexpr float leastOpacity = 0.01F;

Bounds Around(Vec3 middle, float reach) { return {middle - reach, middle + reach}; }

/// Turns the particles of one effect into quads.
class QuadMaker {
public:
    QuadMaker(DrawList& filled, const Particles& shown, const View& seen, FunctionRef<Vec3(Vec3)> lightOf)
        : list(filled), effect(shown), view(seen), lightAt(lightOf) {}

    // Shelters are gathered for weather alone, so other effects are never hidden by them. Half the
    // period is far enough, as `AddWeather` leaves no opacity beyond it.
    void AddAll(const Effects& effects) {
        if (effect.aroundEye) {
            std::ranges::copy_if(
                effects.shelters.All(), std::back_inserter(shelters), [&](const Shelter* shelter) {
                    return DistanceTo(shelter->WorldBounds(), view.eye) < *effect.aroundEye / 2;
                });
        }
        effect.ForEach([&](const Emitter& emitter, const Particle& particle) {
            effect.aroundEye ? AddWeather(emitter, particle, *effect.aroundEye) : Add(emitter, particle);
        });
    }

private:
    void AddWeather(const Emitter& emitter, Particle particle, float period) {
        // Repeats the particles in a cube of side `period` centred on the eye, so that they stay
        // put in the world as the eye moves. Along one axis, with a period of 10, the eye at 100
        // and a particle at 3: fract(-9.7 + 0.5) = 0.8, less 0.5 is 0.3, times 10 is 3, so it
        // shows at 103.
        const Vec3 fromEye = (glm::fract((particle.position - view.eye) / period + 0.5F) - 0.5F) * period;
        particle.position = view.eye + fromEye;
        const float distance = glm::length(fromEye);
        // Clear up to 0.5 metres and full from 1. With a period of 10 it thins from 3.5 metres to
        // nothing at 5, which hides the jump of a flake from one face of the cube to the opposite
        // one.
        particle.color.a *= glm::smoothstep(weatherGap, weatherGap * 2, distance) *
                            (1 - glm::smoothstep(weatherCore, 1.0F, distance * 2 / period));
        Add(emitter, particle);
    }

    void Add(const Emitter& emitter, const Particle& particle) {
        if (particle.color.a < leastOpacity || !view.Sees(Around(particle.position, particle.size))) return;
        const auto covers = [&](const Shelter* shelter) { return shelter->Covers(particle.position); };
        if (std::ranges::any_of(shelters, covers)) return;

        const Vec3 middle = particle.position - view.eye;
        const float distance = glm::length(middle);
        // Also stops a particle right at the eye, where the distance is 0, before the divisions by
        // it below.
        if (particle.size >= largestLook * distance) return;
        const Color color = Shade(emitter, particle, distance);
        const auto [along, across] = HalfAxes(emitter, particle, middle / distance);

        // The texture is a strip of square pictures as high as itself. One of 256 by 64 gives a
        // width of 0.25, so picture 2 runs from 0.5 to 0.75.
        const float width =
            static_cast<float>(effect.texture->height) / static_cast<float>(effect.texture->width);
        const float left = static_cast<float>(emitter.picture) * width;
        list.AddQuad(effect.texture.Shared(), {{{middle - across + along, {left, 0}, color},
                                                {middle + across + along, {left + width, 0}, color},
                                                {middle + across - along, {left + width, 1}, color},
                                                {middle - across - along, {left, 1}, color}}});
    }

    Color Shade(const Emitter& emitter, const Particle& particle, float distance) const {
        // Halfway between the two looks, at size 0.7 and distance 1, half of the opacity is left.
        const float opacity =
            particle.color.a * (1 - glm::smoothstep(largeLook, largestLook, particle.size / distance));
        const Vec3 lit = Vec3(particle.color) * (emitter.unlit ? Vec3(1) : lightAt(particle.position));
        // The same fog as in Surface.frag.
        const float inFog = distance * view.fogScale;
        const float thin = std::max(1 - inFog * inFog, 0.0F);
        const float clear = thin * thin * thin;
        // With no opacity the blend adds the colour and takes nothing from what is behind. Fog
        // therefore dims a glow to black and does not mix in its own colour, which would brighten
        // the picture.
        if (emitter.additive) return {lit * clear * opacity, 0};
        return {glm::mix(view.fogColor, glm::min(lit, 1.0F), clear) * opacity, opacity};
    }

    static std::pair<Vec3, Vec3> HalfAxes(const Emitter& emitter, const Particle& particle, Vec3 sight) {
        const float radius = particle.size / 2;
        const Vec3 streak =
            (particle.velocity - sight * glm::dot(particle.velocity, sight)) * emitter.stretch;
        Vec3 along = Direction(streak);
        // Without a streak, the particle's own angle turns the quad about the line of sight. That
        // starts from a level direction, or from `axis::right` when the eye looks straight up or
        // down and the cross product vanishes.
        if (along == Vec3(0)) {
            const Vec3 level = Direction(glm::cross(axis::up, sight));
            along = glm::angleAxis(glm::radians(particle.angle), sight) *
                    (level == Vec3(0) ? axis::right : level);
        }
        // The streak lengthens the quad and leaves its width alone: size 0.2 with a streak of 0.6
        // gives half axes of 0.4 and 0.1.
        return {along * radius + streak * 0.5F, glm::cross(sight, along) * radius};
    }

    DrawList& list;
    const Particles& effect;
    const View& view;
    FunctionRef<Vec3(Vec3)> lightAt;
    std::vector<const Shelter*> shelters;
};

}  // namespace

void GatherParticles(DrawList& list, const Effects& effects, const View& view,
                     FunctionRef<Vec3(Vec3 place)> lightAt) {
    const auto placeOf = [&](const Particles* effect) {
        return effect->aroundEye ? view.eye : effect->Object().Position();
    };
    std::vector<const Particles*> shown;
    std::ranges::copy_if(effects.particles.All(), std::back_inserter(shown), [&](const Particles* effect) {
        return effect->texture && !effect->IsIdle() && view.Sees(Around(placeOf(effect), effectReach));
    });
    // Far to near, as later quads cover earlier ones. Weather counts as being at the eye, distance
    // 0, and so comes last.
    std::ranges::stable_sort(shown, std::greater(), [&](const Particles* effect) {
        return glm::distance(placeOf(effect), view.eye);
    });
    for (const Particles* effect : shown) QuadMaker(list, *effect, view, lightAt).AddAll(effects);
}

}  // namespace engine
