// Compressed textures go through the graphics driver's own decoder, which must see what ours sees.

#include <iostream>

#include "../../engine/renderer/Studio.h"
#include "../Project.h"
#include "bake/textures/Blocks.h"
#include "bake/textures/Textures.h"
#include "engine/graphics/Blocks.h"
#include "engine/renderer/VideoMemory.h"

namespace engine {
namespace {

// In texels: 16 blocks of 4 to a side, and a power of two, so that the mipmaps run 64, 32, 16, 8,
// 4, 2, 1.
constexpr int side = 64;

/// Smooth light on the left, as a lightmap has it; sharp coloured squares that straddle blocks at the upper
/// right, and noise below them.
Texture Sample(bool withAlpha) {
    Texture texture = Texture::Filled(side, side, Texel(0));
    std::uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // A linear congruential generator that wraps at 32 bits. Its fixed start gives the
            // same picture on every run, and it advances on texels that do not use it too.
            noise = noise * 1664525U + 1013904223U;
            Texel& texel = texture.At(x, y);
            if (x < side / 2) {
                // With x up to 31 and y up to 63, red peaks at 176, green at 156 and blue stays
                // within 27 to 121, so nothing leaves the range of a byte.
                texel = Texel(20 + 3 * x + y, 30 + 2 * y, 90 - y + x, 255);
            } else if (y < side / 2) {
                // The shift by 2 puts the borders of the 8-texel squares in the middle of blocks:
                // one falls between x = 37 and 38, inside the block of 36 to 39.
                texel =
                    (x + 2) / 8 % 2 == (y + 2) / 8 % 2 ? Texel(230, 40, 20, 255) : Texel(20, 60, 220, 255);
            } else {
                texel = Texel(noise >> 24U, noise >> 16U, noise >> 8U, 255);
            }
            // On the left a ramp from 0 to 252 down the picture; on the right stripes as wide as a
            // block, so that a block there is wholly clear or wholly opaque.
            if (withAlpha) texel.a = static_cast<std::uint8_t>(x < side / 2 ? 4 * y : (x / 4 % 2) * 255);
        }
    }
    return texture;
}

// `psnr` is in decibels, higher being closer; `most` is the largest difference in a single
// channel, which catches one bad texel that the mean would hide.
struct Misses {
    double psnr;
    int most;
};

/// Over the texels of `a` and `b` from `from` to `to`, in the channels that `channels` picks.
Misses Compare(const Texture& a, const Texture& b, glm::ivec2 from, glm::ivec2 to, glm::ivec4 channels) {
    double squares = 0;
    int count = 0;
    int most = 0;
    for (int y = from.y; y < to.y; ++y) {
        for (int x = from.x; x < to.x; ++x) {
            // `channels` holds ones and zeros: a channel left out adds nothing to the squares
            // here, nor to the count below, so it does not dilute the mean.
            const glm::ivec4 miss = glm::abs(glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y))) * channels;
            for (int i = 0; i < 4; ++i) {
                squares += miss[i] * miss[i];
                most = std::max(most, miss[i]);
            }
            count += channels.x + channels.y + channels.z + channels.w;
        }
    }
    const double mean = squares / count;
    // Equal pictures would divide by zero, so 99 stands for a perfect match. A mean square of 65,
    // about 8 steps of 255, gives 30 dB. The region and the mask must not be empty, or the mean is
    // 0 / 0.
    return {mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean), most};
}

constexpr glm::ivec4 colour{1, 1, 1, 0};

class Blocks : public Studio {
protected:
    /// What the driver shows of `texture`, one texel to a pixel, in the lower left corner.
    Texture Shown(const Texture& texture) {
        const auto shared = std::make_shared<const Texture>(texture);
        // The overlay outlives this statement and runs during `Draw`, so it holds the texture by
        // shared pointer.
        world.Use<Graphics>().overlays.push_back([shared](DrawList& onScreen, DrawList&) {
            onScreen.AddQuad(shared, {{{{0, 0, 0}, {0, 1}, Color(1)},
                                       {{0, side, 0}, {0, 0}, Color(1)},
                                       {{side, side, 0}, {1, 0}, Color(1)},
                                       {{side, 0, 0}, {1, 1}, Color(1)}}});
        });
        LoadScene("- {name: Nothing}");
        Draw();
        Texture shown = Texture::Filled(side, side, Texel(0));
        for (int y = 0; y < side; ++y) {
            // The quad puts the texture's first row at its top, while pixels are counted from the
            // bottom: row 0 is read at height 63.
            for (int x = 0; x < side; ++x) shown.At(x, y) = Pixel(x, side - 1 - y);
        }
        return shown;
    }
};

/// Crops of the game's own textures, which hold blocks of every mode that the encoder codes in.
struct Crop {
    const char* recipe;   ///< In content/textures.
    const char* texture;  ///< One of its family.
    glm::ivec2 corner;    ///< In texels, from the top left.
};

// The corners are multiples of 4, so a crop's blocks line up with those of the whole texture, and
// a failure can name the block there.
constexpr Crop crops[] = {
    {"Complex/Surfaces.yaml", "Hazard", {64, 64}},
    {"Complex/Surfaces.yaml", "Ribs", {192, 192}},
    {"Building.yaml", "Concrete", {64, 64}},
    {"House/Walls.yaml", "Carpet", {64, 64}},
};

// Indexed by the value of `blocks::ColorMode`, so the order must follow that enumeration.
constexpr std::array<const char*, blocks::colorModes> modeNames{"individual", "differential", "T", "H",
                                                                "planar"};

/// The crops, as their recipes draw them. Baked as the interface's pictures, they are not compressed.
std::vector<Texture> DrawnCrops(World& world) {
    const std::vector<bake::Step> steps{{"texture", bake::Stage::recipes, "textures", bake::BakeTextures}};
    bake::Project project{steps};
    for (const Crop& crop : crops) {
        project.Write(fmt::format("content/textures/UI/{}", crop.recipe),
                      ReadFile(Path(CONTENT_FOLDER) / "textures" / crop.recipe).value());
    }
    project.BakeWell();
    std::vector<Texture> drawn;
    for (const Crop& crop : crops) {
        // A family's member is baked under its own name beside the recipe:
        // "UI/Complex/Surfaces.yaml" with "Hazard" becomes "UI/Complex/Hazard".
        const std::string address = (Path("UI") / crop.recipe).replace_filename(crop.texture).string();
        const Texture whole = Texture::Parse(
            {address, address, project.Read(fmt::format("baked/textures/{}.tex", address)), world});
        Texture cut = Texture::Filled(side, side, Texel(0));
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) cut.At(x, y) = whole.At(crop.corner.x + x, crop.corner.y + y);
        }
        drawn.push_back(std::move(cut));
    }
    return drawn;
}

TEST_F(Blocks, TheDriverDecodesWhatTheBakeEncodedAsWeDoAndCloseToTheSource) {
    // Without the driver's own decoder, `Shown` would not put it to the test, and the comparison
    // would prove nothing.
    ASSERT_TRUE(TakesBlocks());
    const std::vector<Texture> sources = DrawnCrops(world);
    std::array<int, blocks::colorModes> modes{};
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Crop& crop = crops[i];
        const Texture compressed = bake::Compressed(sources[i], true);
        ASSERT_EQ(compressed.format, TextureFormat::etc2);
        ASSERT_EQ(compressed.levels.size(), 7U);
        const Texture decoded = compressed.Decoded();
        const Texture shown = Shown(compressed);
        // The format decodes every block to the same texels; drawing them may round by 1.
        int misses = 0;
        for (int row = 0; row < side / 4; ++row) {
            for (int column = 0; column < side / 4; ++column) {
                // A block of colour takes 8 bytes, and blocks are stored row by row, 16 to a row:
                // row 2, column 3 starts at (32 + 3) * 8 = 280.
                const std::size_t at = static_cast<std::size_t>(row * side / 4 + column) * 8;
                const blocks::ColorMode mode = blocks::ModeOf(blocks::ReadBlock(&compressed.levels[0][at]));
                ++modes[static_cast<std::size_t>(mode)];
                const glm::ivec2 from{column * 4, row * 4};
                const Misses driver = Compare(shown, decoded, from, from + 4, colour);
                // Each differing block is counted, but only the first three of a crop are
                // described, to keep a broken decoder from flooding the output.
                if (driver.most > 1 && ++misses <= 3) {
                    ADD_FAILURE() << crop.texture << ", block (" << (crop.corner.x + from.x) / 4 << ", "
                                  << (crop.corner.y + from.y) / 4 << ") from the top left, "
                                  << modeNames[static_cast<std::size_t>(mode)]
                                  << ": the driver's texels differ from ours by up to " << driver.most;
                }
            }
        }
        EXPECT_EQ(misses, 0) << crop.texture;
        EXPECT_GE(Compare(decoded, sources[i], {0, 0}, {side, side}, colour).psnr, 30) << crop.texture;
    }
    std::cout << "blocks by mode:";
    for (std::size_t mode = 0; mode < modes.size(); ++mode) {
        std::cout << " " << modeNames[mode] << " " << modes[mode];
        // The counts run over all the crops together. A mode that never occurs would leave the
        // driver's decoding of it unchecked, so the crops must be chosen anew if the encoder stops
        // using one.
        EXPECT_GT(modes[mode], 0) << "no block in the " << modeNames[mode] << " mode";
    }
    std::cout << "\n";
}

// Each region has its own floor, as blocks suit them unequally: 44 dB is a typical miss of about
// 1.6 steps, 35 dB about 4.5, and 12 dB about 64, which is all that is asked of noise.
TEST_F(Blocks, SmoothLightSharpEdgesAndNoiseStayCloseToTheSource) {
    const Texture source = Sample(false);
    const Texture decoded = bake::Compressed(source, true).Decoded();
    const Misses smooth = Compare(decoded, source, {0, 0}, {side / 2, side}, colour);
    EXPECT_GE(smooth.psnr, 44);
    EXPECT_LE(smooth.most, 3);
    const Misses edges = Compare(decoded, source, {side / 2, 0}, {side, side / 2}, colour);
    EXPECT_GE(edges.psnr, 35);
    const Misses noise = Compare(decoded, source, {side / 2, side / 2}, {side, side}, colour);
    EXPECT_GE(noise.psnr, 12);
}

TEST_F(Blocks, OpacityTravelsInItsOwnBlocks) {
    const Texture source = Sample(true);
    const Texture compressed = bake::Compressed(source, false);
    ASSERT_EQ(compressed.format, TextureFormat::etc2Alpha);
    ASSERT_EQ(compressed.levels.size(), 1U);
    const Texture decoded = compressed.Decoded();

    const Misses opacity = Compare(decoded, source, {0, 0}, {side, side}, {0, 0, 0, 1});
    EXPECT_GE(opacity.psnr, 45);
    EXPECT_LE(opacity.most, 2);
    // Only the smooth half is held to this floor; the squares and noise on the right cannot be
    // coded so closely.
    EXPECT_GE(Compare(decoded, source, {0, 0}, {side / 2, side}, colour).psnr, 44);
    // Over black, the opacity darkens the colour.
    Texture overBlack = decoded;
    // Blending over black scales the colour by the opacity: 200 at an opacity of 128 becomes 100.
    // The result is opaque, like the screen.
    for (Texel& texel : overBlack.texels) texel = Texel(glm::round(Vec3(texel) * (texel.a / 255.0F)), 255);
    // Both sides start from the same blocks, so only the rounding of the blend may differ.
    EXPECT_LE(Compare(Shown(compressed), overBlack, {0, 0}, {side, side}, colour).most, 1);
}

// The false passed to `GpuTexture` stands for a driver that takes no blocks. The copy is read back
// through a framebuffer and must equal our own decoding texel for texel.
TEST_F(Blocks, WhereTheDriverTakesNoBlocksTheyAreDecodedBeforeTheUpload) {
    const Texture compressed = bake::Compressed(Sample(true), true);
    const GpuTexture copy(compressed, false);
    gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    for (const std::size_t level : {0U, 2U}) {
        const int width = Texture::LevelSide(side, level);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.image.Name(),
                               static_cast<GLint>(level));
        // Compressed formats cannot be drawn to, so a complete framebuffer already shows that
        // plain texels were uploaded.
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE);
        std::vector<Texel> read(static_cast<std::size_t>(width * width));
        glReadPixels(0, 0, width, width, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        // Texels come back in the order of their upload, so no row needs flipping here.
        EXPECT_EQ(read, DecodeBlocks(compressed.format, width, width, compressed.levels[level])) << level;
    }
    // Four bytes a texel over all seven levels, 21844 in all: the memory counted is that of the
    // decoded copy, not of the blocks.
    EXPECT_EQ(copy.bytes, 4U * (64 * 64 + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1));
}

}  // namespace
}  // namespace engine
