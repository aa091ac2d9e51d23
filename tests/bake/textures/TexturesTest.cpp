/*
 * Bakes small recipes and judges the pictures by measurement rather than against stored images:
 * covered area, single texels, the jump across a seam, the bounds of ink, and the error against an
 * exact copy. The fixture writes a recipe into a project whose only step bakes textures, runs the
 * bake, and parses the file that it wrote. Faulty recipes are judged by the complaints that the
 * bake returns instead.
 */
#include "bake/textures/Textures.h"

#include "../Project.h"
#include "engine/graphics/Texture.h"
#include "engine/world/World.h"

namespace bake {
namespace {

using engine::TextureFormat;

using testing::HasSubstr;

class TexturesTest : public testing::Test {
protected:
    /// The interface's pictures are baked exactly, and so these are.
    Texture Baked(const std::string& recipe, const std::string& address = "UI/Recipe") {
        // Each call overwrites the same recipe, so a test can bake several in turn. A recipe with
        // a family needs `address` to name the member, as "UI/Dot" does.
        project.Write("content/textures/UI/Recipe.yaml", recipe);
        project.BakeWell();
        return Read(address);
    }

    Texture Read(const std::string& address) {
        return Texture::Parse({address, address, project.Read("baked/textures/" + address + ".tex"), world});
    }

    // Must stay above `project`, which is built from it: members are initialised in the order of
    // their declaration.
    const std::vector<Step> steps{{"texture", Stage::recipes, "textures", BakeTextures}};
    Project project{steps};
    World world{0};
};

/// In pixels.
float CoveredArea(const Texture& texture) {
    float area = 0;
    // A partly covered pixel counts by its opacity, 51 as 0.2, so smoothed edges still add up to
    // the true area.
    for (const Texel texel : texture.texels) area += static_cast<float>(texel.a) / 255;
    return area;
}

TEST_F(TexturesTest, ShapesCoverTheirTrueArea) {
    const std::vector<std::pair<std::string, float>> cases{
        {"{circle: [16, 16, 10]}", 314.2F},
        {"{circle: [16, 16, 10, 5]}", 157.1F},
        {"{circle: [16, 16, 10], stroke: 2}", 125.7F},
        {"{rect: [2.25, 2, 10, 6], rotate: 30, pivot: [7, 5], move: [8, 8]}", 60},
        {"{rect: [2, 2, 4, 4], mirror: both}", 64},
        {"{rect: [14, 2, 4, 4], around: 3}", 48},
        {"{rect: [2, 2, 4, 4], repeat: [3, 2], step: 6}", 96},
        {"{polygon: [2, 2, 22, 2, 22, 22, 12, 12, 2, 22]}", 300},
        {"{line: [4, 4, 24, 4, 24, 24], stroke: 2}", 83},
        {"{fill: 1}, {rect: [0, 0, 16, 32], blend: erase}", 512},
        {"{fill: 1, mask: {stripes: {count: [2, 2], width: 0.25}}}", 256},
        {"{rect: [12, 12, 8, 8], blur: 5}", 64},
    };
    for (const auto& [layers, area] : cases) {
        const Texture texture = Baked("{size: 64, grid: 32, layers: [" + layers + "]}");
        // A grid of 32 on 64 pixels makes a unit 2 pixels wide, so 4 pixels make a square unit.
        // The circle of radius 10 covers about 1257 pixels, or 314.2 units, and may miss by 1%.
        EXPECT_NEAR(CoveredArea(texture) / 4, area, area / 100) << layers;
    }
}

TEST_F(TexturesTest, AnAtlasKeepsEachPictureInItsCell) {
    const Texture texture =
        Baked("{size: 16, grid: 10, atlas: [{cell: [6, 4], layers: [{rect: [5, -9, 99, 99]}]}]}");
    // The rectangle runs far past its cell above, below and to the right. What is left is 2 by 4
    // pixels, whose opposite corners are checked next.
    EXPECT_FLOAT_EQ(CoveredArea(texture), 8);
    EXPECT_EQ(texture.At(10, 4).a, 255);
    EXPECT_EQ(texture.At(11, 7).a, 255);
}

TEST_F(TexturesTest, PaintsWithoutDarkFringes) {
    const Texture texture = Baked(R"(
size: 16
family:
  Dot:
    - {circle: [8, 8, 4], color: "#ff8000"}
    - {color: "#80ffff", blend: multiply}
)",
                                  "UI/Dot");
    // Multiplying #ff8000 by #80ffff gives (128, 128, 0). Even fully clear texels must carry that
    // colour, or filtering at the dot's edge would mix in another.
    for (const Texel texel : texture.texels)
        ASSERT_EQ(Texel(texel.r, texel.g, texel.b, 0), Texel(128, 128, 0, 0));
    EXPECT_EQ(texture.At(0, 0).a, 0);
    EXPECT_EQ(texture.At(8, 8).a, 255);
}

TEST_F(TexturesTest, PatternsTileAndFollowTheirSeed) {
    for (const std::string source :
         {"noise: [3, 5]", "cells: 3, warp: 3", "speckles: {count: 9, radius: 9}, blur: 6"}) {
        const auto bake = [&](int seed) {
            return Baked(fmt::format("{{size: 96, tile: true, seed: {}, layers: {{{}}}}}", seed, source));
        };
        const Texture texture = bake(1);
        // Another seed must change the picture, and the same seed must repeat it exactly.
        EXPECT_NE(bake(2).texels, texture.texels) << source;
        EXPECT_EQ(bake(1).texels, texture.texels) << source;

        // The entry at `line` sums the steps in opacity from that row and column to the next. The
        // last one wraps from 95 to 0, and so measures the seam between tiles.
        std::vector<int> jumps(96);
        for (int line = 0; int& jump : jumps) {
            const int next = (line + 1) % 96;
            for (int i = 0; i < 96; ++i) {
                jump += std::abs(texture.At(line, i).a - texture.At(next, i).a) +
                        std::abs(texture.At(i, line).a - texture.At(i, next).a);
            }
            ++line;
        }
        // The seam is left out of the maximum it is held against. If the largest step inside is
        // 1000, the seam must stay below 1250: a visible edge would stand out far more.
        EXPECT_LT(jumps.back(), *std::max_element(jumps.begin(), jumps.end() - 1) * 5 / 4) << source;
    }
}

TEST_F(TexturesTest, TextIsCentredAndShrinksToItsWidth) {
    const Texture texture = Baked("{size: [128, 64], layers: {text: {say: ПОДВАЛ Н, size: 60, width: 100}}}");
    Bounds ink;
    for (int i = 0; const Texel texel : texture.texels) {
        // Only texels more than half opaque count as ink, so faint edges do not widen the bounds.
        // Index 4160 is x = 64, y = 32.
        if (texel.a > 128) ink.Include({i % texture.width, i / texture.width, 0});
        ++i;
    }
    EXPECT_NEAR(ink.Size().x, 97, 3);
    EXPECT_NEAR(ink.Center().x, 64, 2);
    EXPECT_NEAR(ink.Center().y, 32, 3);
}

TEST_F(TexturesTest, AllButTheInterfacesPicturesAreCompressedWithTheirMipmaps) {
    const std::string recipe = R"(
size: [64, 32]
family:
  Wall: [{color: "#6a4a3a"}, {bricks: [4, 8], color: "#d0c8b0", opacity: 0.8}]
  Grille: [{bricks: {count: [4, 8], show: edges}, color: "#203040"}]
)";
    // The same recipe goes to both folders, so that the exact picture under UI can serve as the
    // reference for the compressed one.
    for (const std::string folder : {"UI", "Walls"})
        project.Write("content/textures/" + folder + "/Set.yaml", recipe);
    project.BakeWell();
    for (const auto& [name, format] : {std::pair<std::string, TextureFormat>("Wall", TextureFormat::etc2),
                                       {"Grille", TextureFormat::etc2Alpha}}) {
        const Texture exact = Read("UI/" + name);
        const Texture compressed = Read("Walls/" + name);
        ASSERT_EQ(exact.format, TextureFormat::rgba) << name;
        // The wall's first layer fills the picture, so it needs no opacity; the grille has gaps,
        // and does.
        ASSERT_EQ(compressed.format, format) << name;
        // The longer side sets the count: 64, 32, 16, 8, 4, 2, 1.
        EXPECT_EQ(compressed.levels.size(), 7U) << name;
        EXPECT_TRUE(compressed.mipmaps) << name;

        const Texture decoded = compressed.Decoded();
        ASSERT_EQ(decoded.texels.size(), exact.texels.size());
        double squares = 0;
        for (std::size_t i = 0; i < exact.texels.size(); ++i) {
            const Vec4 miss = Vec4(decoded.texels[i]) - Vec4(exact.texels[i]);
            // The division by 4 averages over the channels, opacity included, which leaves one
            // mean per texel for the sum below.
            squares += glm::dot(miss, miss) / 4;
        }
        const double psnr =
            10 * std::log10(255.0 * 255.0 * static_cast<double>(exact.texels.size()) / squares);
        EXPECT_GT(psnr, 30) << name;
    }
}

TEST_F(TexturesTest, AMistakeIsReportedWithItsLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"{cirle: [1, 2, 3]}", "circle"},
        {"{circle: [1, 2]}", "[x, y, radius]"},
        {"{noise: 2.5}", "whole numbers"},
        {"{noise: 4, stroke: 1}", "only for shapes"},
        {"{noise: 4, colour: \"#ffffff\"}", "unknown field 'colour'"},
        {"{text: {say: Far too long, size: 90}}", "does not fit"},
        {"{text: {say: 雪}}", "U+96EA"},
    };
    for (const auto& [layer, complaint] : cases) {
        project.Write("content/textures/Bad.yaml", "layers:\n  - " + layer);
        EXPECT_THAT(project.Bake(),
                    testing::ElementsAre(AllOf(HasSubstr("Bad.yaml:2:"), HasSubstr(complaint))));
    }
}

}  // namespace
}  // namespace bake
