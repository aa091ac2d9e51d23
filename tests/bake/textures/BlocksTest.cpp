// Compressed textures go through the graphics driver's own decoder, which must see what ours sees.

#include "../../engine/renderer/Studio.h"
#include "bake/textures/Blocks.h"
#include "engine/renderer/VideoMemory.h"

namespace engine {
namespace {

constexpr int side = 64;

/// Smooth light on the left, as a lightmap has it; sharp coloured squares that straddle blocks at the upper
/// right, and noise below them.
Texture Sample(bool withAlpha) {
    Texture texture = Texture::Filled(side, side, Texel(0));
    std::uint32_t noise = 12345;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            noise = noise * 1664525U + 1013904223U;
            Texel& texel = texture.At(x, y);
            if (x < side / 2) {
                texel = Texel(20 + 3 * x + y, 30 + 2 * y, 90 - y + x, 255);
            } else if (y < side / 2) {
                texel =
                    (x + 2) / 8 % 2 == (y + 2) / 8 % 2 ? Texel(230, 40, 20, 255) : Texel(20, 60, 220, 255);
            } else {
                texel = Texel(noise >> 24U, noise >> 16U, noise >> 8U, 255);
            }
            if (withAlpha) texel.a = static_cast<std::uint8_t>(x < side / 2 ? 4 * y : (x / 4 % 2) * 255);
        }
    }
    return texture;
}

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
            const glm::ivec4 miss = glm::abs(glm::ivec4(a.At(x, y)) - glm::ivec4(b.At(x, y))) * channels;
            for (int i = 0; i < 4; ++i) {
                squares += miss[i] * miss[i];
                most = std::max(most, miss[i]);
            }
            count += channels.x + channels.y + channels.z + channels.w;
        }
    }
    const double mean = squares / count;
    return {mean == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mean), most};
}

constexpr glm::ivec4 colour{1, 1, 1, 0};

class Blocks : public Studio {
protected:
    /// What the driver shows of `texture`, one texel to a pixel, in the lower left corner.
    Texture Shown(const Texture& texture) {
        const auto shared = std::make_shared<const Texture>(texture);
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
            for (int x = 0; x < side; ++x) shown.At(x, y) = Pixel(x, side - 1 - y);
        }
        return shown;
    }
};

TEST_F(Blocks, TheDriverDecodesWhatTheBakeEncodedAsWeDoAndCloseToTheSource) {
    ASSERT_TRUE(TakesBlocks());
    const Texture source = Sample(false);
    const Texture compressed = bake::Compressed(source, true);
    ASSERT_EQ(compressed.format, TextureFormat::etc2);
    ASSERT_EQ(compressed.levels.size(), 7U);
    const Texture decoded = compressed.Decoded();

    const Misses driver = Compare(Shown(compressed), decoded, {0, 0}, {side, side}, colour);
    EXPECT_LE(driver.most, 1);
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
    EXPECT_GE(Compare(decoded, source, {0, 0}, {side / 2, side}, colour).psnr, 44);
    // Over black, the opacity darkens the colour.
    Texture overBlack = decoded;
    for (Texel& texel : overBlack.texels) texel = Texel(glm::round(Vec3(texel) * (texel.a / 255.0F)), 255);
    EXPECT_LE(Compare(Shown(compressed), overBlack, {0, 0}, {side, side}, colour).most, 1);
}

TEST_F(Blocks, WhereTheDriverTakesNoBlocksTheyAreDecodedBeforeTheUpload) {
    const Texture compressed = bake::Compressed(Sample(true), true);
    const GpuTexture copy(compressed, false);
    gl::Framebuffer framebuffer;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    for (const std::size_t level : {0U, 2U}) {
        const int width = Texture::LevelSide(side, level);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.image.Name(),
                               static_cast<GLint>(level));
        ASSERT_EQ(glCheckFramebufferStatus(GL_FRAMEBUFFER), GL_FRAMEBUFFER_COMPLETE);
        std::vector<Texel> read(static_cast<std::size_t>(width * width));
        glReadPixels(0, 0, width, width, GL_RGBA, GL_UNSIGNED_BYTE, read.data());
        EXPECT_EQ(read, DecodeBlocks(compressed.format, width, width, compressed.levels[level])) << level;
    }
    EXPECT_EQ(copy.bytes, 4U * (64 * 64 + 32 * 32 + 16 * 16 + 8 * 8 + 4 * 4 + 2 * 2 + 1));
}

}  // namespace
}  // namespace engine
