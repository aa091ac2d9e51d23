#include "bake/scenery/Lighting.h"

namespace bake {
namespace {

constexpr int shadowRays = 16;
/// Every fifth ray goes first. If those agree, the place is not at a shadow's edge.
constexpr int scoutStride = 5;
/// A spot is at its brightest within this share of its cone.
constexpr float spotCore = 0.5F;

/// Rooms without a lamp stay readable: a surface this many metres off gives at least `gloomShare` of the
/// ground's ambient light, and a nearer one less, which keeps the corners dark.
constexpr float gloomDistance = 1.5F;
constexpr float gloomShare = 0.7F;

}  // namespace

Beam BeamOf(const Lamp& lamp, Vec3 position) {
    if (lamp.kind == LightKind::directional)
        return {lamp.color, -lamp.forward, std::numeric_limits<float>::infinity()};
    const float distance = glm::distance(lamp.position, position);
    if (distance >= lamp.range || distance == 0) return {};
    const Vec3 toLamp = (lamp.position - position) / distance;
    const float nearness = 1 - distance / lamp.range;
    float strength = nearness * nearness;
    if (lamp.kind == LightKind::spot) {
        const float half = glm::radians(lamp.spotAngle / 2);
        strength *=
            glm::smoothstep(std::cos(half), std::cos(half * spotCore), -glm::dot(toLamp, lamp.forward));
    }
    return {lamp.color * strength, toLamp, distance};
}

float Lighting::Visibility(const Lamp& lamp, const Beam& beam, Vec3 position, const Pattern& pattern) const {
    const bool far = lamp.kind == LightKind::directional;
    const float spread = far ? std::tan(glm::radians(lamp.softness)) : lamp.softness / beam.distance;
    // Rays stop short of the lamp's own fitting.
    const float length = far ? beam.distance : beam.distance - lamp.softness;
    if (length <= 0) return 1;

    const glm::mat3 frame = FrameAround(beam.toLamp);
    int cast = 0;
    int open = 0;
    for (const bool scouting : {true, false}) {
        for (int ray = 0; ray < shadowRays; ++ray) {
            if ((ray % scoutStride == 0) != scouting) continue;
            const Vec3 direction =
                glm::normalize(frame * Vec3(OnDisc(pattern.At(ray, shadowRays)) * spread, 1));
            ++cast;
            if (!tracer.IsBlocked(position, direction, length)) ++open;
        }
        if (open == 0 || open == cast) break;
    }
    return static_cast<float>(open) / static_cast<float>(cast);
}

Lighting::Seen Lighting::Look(Vec3 origin, Vec3 direction) const {
    const std::optional<RayHit> hit = tracer.Cast(origin, direction);
    if (!hit) return {direction.y > 0 ? scene.sky : scene.ground, false};

    const Piece& piece = scene.pieces[hit->piece];
    const Vec3 gloom = scene.ground * gloomShare * std::min(hit->distance / gloomDistance, 1.0F);
    if (hit->fromBehind) return {gloom, !piece.finish.twoSided};

    Vec3 color(0);
    Vec3 light(0);
    Vec2 uv(0);
    for (std::size_t corner = 0; corner < 3; ++corner) {
        const float weight = hit->weights[static_cast<int>(corner)];
        const std::uint32_t index = piece.mesh.indices[hit->triangle * 3 + corner];
        color += weight * Vec3(piece.mesh.vertices[index].color);
        uv += weight * piece.mesh.vertices[index].lightmapUv;
        if (!piece.mesh.lightmapped) light += weight * surfaces[atlas.firstVertexSite[hit->piece] + index];
    }
    if (piece.mesh.lightmapped) light = surfaces[atlas.SiteAt(uv)];
    color *= piece.finish.color;
    // The share that a surface reflects is about the square of its sRGB colour.
    return {glm::max(light * color * color, gloom) + piece.finish.emission, false};
}

}  // namespace bake
