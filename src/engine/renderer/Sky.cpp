#include "engine/renderer/Sky.h"

#include "engine/base/Random.h"
#include "engine/graphics/Environment.h"
#include "engine/world/SceneObject.h"

namespace engine {
namespace {

/// Degrees of elevation up to which the sky is fog, so that a tall fir that enters the fog's reach has the
/// colour of what is behind it; and at which the fog has wholly cleared.
constexpr float fogTop = 11.0F;
constexpr float clearSky = 55.0F;

/// The moon's picture is this many times as wide as the moon, for its halo.
constexpr float haloWidth = 4.0F;

Vec3 Towards(float elevation, float bearing) { return FromEuler({-elevation, bearing, 0}) * axis::forward; }

float Clearness(float elevation) {
    const float rise = std::clamp((elevation - fogTop) / (clearSky - fogTop), 0.0F, 1.0F);
    return glm::smoothstep(0.0F, 1.0F, rise * (2 - rise));
}

/// Its vertices are as bright as the air is clear.
Mesh MakeDome() {
    constexpr std::array elevations{fogTop, 14.0F, 18.0F, 23.0F, 29.0F, 36.0F, 45.0F, 90.0F};
    constexpr std::uint32_t sides = 16;
    Mesh dome;
    for (const float elevation : elevations) {
        for (std::uint32_t side = 0; side < sides; ++side) {
            const Vec3 position = Towards(elevation, 360.0F * static_cast<float>(side) / sides);
            dome.vertices.push_back({.position = position, .color = Color(Vec3(Clearness(elevation)), 1)});
        }
    }
    for (std::uint32_t a = 0; a < (elevations.size() - 1) * sides; ++a) {
        const std::uint32_t b = a - a % sides + (a + 1) % sides;
        dome.indices.insert(dome.indices.end(), {a, a + sides, b + sides, a, b + sides, b});
    }
    return dome;
}

/// From -1 to 1 in x and y, facing back along z.
Mesh MakeSquare(Color color) {
    Mesh square{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        square.vertices.push_back({.position = {uv.x * 2 - 1, 1 - uv.y * 2, 0}, .uv = uv, .color = color});
    }
    return square;
}

/// Where a square hangs in the sky.
Pose Hung(Vec3 direction, float degreesAcross) {
    return {direction, LookRotation(direction).value_or(Quat(1, 0, 0, 0)),
            Vec3(std::tan(glm::radians(degreesAcross) / 2))};
}

Mesh MakeStars() {
    constexpr int count = 700;
    constexpr float smallest = 0.26F;  // degrees
    constexpr float largest = 0.42F;
    constexpr float faintest = 0.2F;
    Random dice(count);
    Mesh stars;
    for (int i = 0; i < count; ++i) {
        const float elevation = glm::degrees(std::asin(dice.Between(std::sin(glm::radians(fogTop)), 1)));
        const Vec3 direction = Towards(elevation, dice.Between(0, 360));
        const float rank = std::pow(dice.Between(0, 1), 3.0F);
        const Color color(0.85F, 0.9F, 1, glm::mix(faintest, 1.0F, rank) * Clearness(elevation));
        stars.Append(MakeSquare(color), Hung(direction, glm::mix(smallest, largest, rank)));
    }
    return stars;
}

/// `paint` is handed points from -1 to 1.
Asset<Texture> Painted(int size, Color (*paint)(Vec2 point)) {
    Texture texture = Texture::Filled(size, size, Texel(0));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const Color color = paint((Vec2(x, y) + 0.5F) * 2.0F / static_cast<float>(size) - 1.0F);
            texture.At(x, y) = glm::round(glm::clamp(color, 0.0F, 1.0F) * 255.0F);
        }
    }
    // A star is a few pixels wide, and a mipmap of it would be a square.
    texture.mipmaps = false;
    return {"", std::make_shared<const Texture>(std::move(texture))};
}

Color PaintStar(Vec2 point) { return {1, 1, 1, 1 - glm::smoothstep(0.1F, 0.9F, glm::length(point))}; }

Color PaintMoon(Vec2 point) {
    // Centre and radius, on a disc of radius 1.
    constexpr std::array seas{Vec3(-0.35F, -0.38F, 0.42F), Vec3(0.2F, -0.42F, 0.28F),
                              Vec3(0.45F, -0.05F, 0.3F), Vec3(-0.55F, 0.12F, 0.36F),
                              Vec3(-0.15F, 0.38F, 0.24F)};
    constexpr float seaShade = 0.17F;
    constexpr float haloOpacity = 0.36F;

    const Vec2 onDisc = point * haloWidth;
    float shade = 1;
    for (const Vec3 sea : seas) {
        shade -= seaShade * (1 - glm::smoothstep(0.4F, 1.1F, glm::distance(onDisc, Vec2(sea)) / sea.z));
    }
    const float disc = 1 - glm::smoothstep(0.96F, 1.04F, glm::length(onDisc));
    const float fade = std::max(1 - glm::length(point), 0.0F);
    return {Vec3(shade), std::max(disc, haloOpacity * fade * fade)};
}

Material Glowing(Asset<Texture> picture) {
    return {.texture = std::move(picture), .blending = Blending::transparent, .unlit = true};
}

}  // namespace

Sky::Sky()
    : dome{GpuMesh(MakeDome()), {.unlit = true}},
      stars{GpuMesh(MakeStars()), Glowing(Painted(8, PaintStar))},
      moon{GpuMesh(MakeSquare(Color(1))), Glowing(Painted(256, PaintMoon))} {}

void Sky::Warm(SurfacePainter& painter) const {
    for (const Part* part : {&dome, &stars, &moon}) painter.Warm({&part->mesh, &part->material});
}

void Sky::AddPieces(std::vector<Piece>& pieces, const Environment& environment, const Light* sun, Vec3 eye) {
    if (!environment.sky) return;
    const auto add = [&](const Part& part, Pose pose) {
        pose.position += eye;
        pieces.push_back({.mesh = &part.mesh, .material = &part.material, .pose = pose, .tier = Tier::sky});
    };
    // Fog + clearness x (sky - fog), so that one mesh serves for any two colours.
    dome.material.emission = environment.fogColor;
    dome.material.color = environment.skyColor - environment.fogColor;
    add(dome, {});

    stars.material.color.a = environment.stars;
    if (environment.stars > 0) add(stars, {});

    moon.material.color = environment.moonColor;
    if (sun && environment.moonSize > 0) {
        add(moon, Hung(-sun->Object().Forward(), environment.moonSize * haloWidth));
    }
}

}  // namespace engine
