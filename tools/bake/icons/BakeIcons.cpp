#include "bake/icons/BakeIcons.h"

#include "bake/icons/Studio.h"

namespace bake {
namespace {

constexpr int side = 128;    // pixels
constexpr int margin = 7;    // pixels round the model
constexpr int samples = 3;   // along each side of a pixel
constexpr int rimReach = 2;  // pixels
constexpr Color rim{0.82F, 0.88F, 0.96F, 0.6F};

struct Recipe {
    static void Describe(Type<Recipe>& type) { type.FIELD(model).FIELD(turn).FIELD(roll); }

    Asset<Model> model;
    Vec3 turn{0};    ///< Degrees. Unturned, the model is seen from behind, as when it is held.
    float roll = 0;  ///< Degrees anticlockwise in the picture, to lay long things along its diagonal.
};

/// Colours multiplied by their opacity, row by row from the top.
using Pixels = std::vector<Color>;

std::size_t IndexOf(int x, int y) { return static_cast<std::size_t>(y * side + x); }

Color PixelAt(const Studio& studio, int x, int y) {
    constexpr float half = side / 2.0F;
    Color sum{0};
    for (int i = 0; i < samples * samples; ++i) {
        const Vec2 spot = Vec2(x, y) + (Vec2(i % samples, i / samples) + 0.5F) / float{samples};
        sum += studio.Look(Vec2(spot.x - half, half - spot.y) / (half - margin));
    }
    return sum / float{samples * samples};
}

/// The silhouette, grown a little, so that dark things stand out from a dark panel.
float RimAt(const Pixels& pixels, int x, int y) {
    float cover = 0;
    for (int v = std::max(y - rimReach, 0); v <= std::min(y + rimReach, side - 1); ++v) {
        for (int u = std::max(x - rimReach, 0); u <= std::min(x + rimReach, side - 1); ++u) {
            const float nearness = std::min(rimReach + 0.5F - glm::length(Vec2(u - x, v - y)), 1.0F);
            cover = std::max(cover, pixels[IndexOf(u, v)].a * nearness);
        }
    }
    return cover * rim.a;
}

Texture Draw(const Studio& studio) {
    Pixels pixels;
    for (int i = 0; i < side * side; ++i) pixels.push_back(PixelAt(studio, i % side, i / side));

    Texture icon = Texture::Filled(side, side, {});
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            Color color = pixels[IndexOf(x, y)];
            color += Color(Vec3(rim), 1) * RimAt(pixels, x, y) * (1 - color.a);
            const Vec3 plain = color.a > 0 ? Vec3(color) / color.a : Vec3(rim);
            icon.At(x, y) = glm::round(glm::min(Color(plain, color.a), 1.0F) * 255.0F);
        }
    }
    return icon;
}

}  // namespace

void BakeIcons(Job& job) {
    World world(1);
    Assets& assets = world.services.Add<Assets>(world, job.BakedContent());
    const Node root = job.Recipe();
    for (const Node& entry : root.Entries()) {
        const auto recipe = ReadAs<Recipe>(entry, {&world});
        if (!recipe.model) entry.Fail("an icon needs a `model`");
        entry.Blame([&] {
            const Studio studio(assets, *recipe.model,
                                FromEuler({0, 0, recipe.roll}) * FromEuler(recipe.turn));
            job.Write(fmt::format("{}/Icons/{}{}", Texture::kind.folder, entry.key, Texture::kind.extension),
                      Draw(studio).Encode());
        });
    }
}

}  // namespace bake
