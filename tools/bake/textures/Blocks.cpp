/*
 * Compresses a texture level by level into strings of ETC2 blocks, each covering 4 by 4 texels.
 * The format is chosen once from the full-size level and kept for the smaller ones. Each smaller
 * level is averaged from the exact texels of the one before, not from compressed ones, so coding
 * losses do not add up.
 */
#include "bake/textures/Blocks.h"

#include "bake/textures/Encoder.h"
#include "engine/base/Parallel.h"

namespace bake {
namespace {

using engine::Texel;
using engine::TextureFormat;
namespace blocks = engine::blocks;

// A side of 1 is read twice through the clamp below. With an odd width such as 5, the half is 2
// wide and the last column goes unread.
Texture Halved(const Texture& level) {
    const int width = std::max(level.width / 2, 1);
    const int height = std::max(level.height / 2, 1);
    Texture half = Texture::Filled(width, height, Texel(0));
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            glm::ivec4 sum(0);
            for (int dy = 0; dy < 2; ++dy) {
                for (int dx = 0; dx < 2; ++dx)
                    sum += glm::ivec4(level.At(std::min(2 * x + dx, level.width - 1),
                                               std::min(2 * y + dy, level.height - 1)));
            }
            half.At(x, y) = (sum + 2) / 4;
        }
    }
    return half;
}

/// Block (column, row) of `level`; texels past its edges repeat those on them.
blocks::Block BlockAt(const Texture& level, int column, int row) {
    blocks::Block block;
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            block[static_cast<std::size_t>(y * 4 + x)] =
                level.At(std::min(column * 4 + x, level.width - 1), std::min(row * 4 + y, level.height - 1));
        }
    }
    return block;
}

std::string Encoded(const Texture& level, TextureFormat format) {
    const int columns = (level.width + 3) / 4;
    const int rows = (level.height + 3) / 4;
    const std::size_t step = format == TextureFormat::etc2Alpha ? 16 : 8;
    std::string bytes(engine::BlockBytes(format, level.width, level.height), '\0');
    engine::ParallelFor(static_cast<std::size_t>(rows), [&](std::size_t row) {
        for (int column = 0; column < columns; ++column) {
            const blocks::Block block = BlockAt(level, column, static_cast<int>(row));
            // The offset follows from row and column alone, so rows encoded in parallel write to
            // separate bytes and need no lock.
            char* at = bytes.data() +
                       (row * static_cast<std::size_t>(columns) + static_cast<std::size_t>(column)) * step;
            // The opacity takes the first 8 of the 16 bytes, the colour the rest.
            if (format == TextureFormat::etc2Alpha) {
                blocks::WriteBlock(EncodeAlpha(block), at);
                at += 8;
            }
            blocks::WriteBlock(EncodeColor(block), at);
        }
    });
    return bytes;
}

}  // namespace

Texture Compressed(const Texture& exact, bool mipmaps) {
    // Four opacities of 255 average to (1020 + 2) / 4 = 255, so the smaller levels of an opaque
    // image are opaque too.
    const bool opaque = std::ranges::all_of(exact.texels, [](Texel texel) { return texel.a == 255; });
    Texture compressed{exact.width, exact.height};
    compressed.format = opaque ? TextureFormat::etc2 : TextureFormat::etc2Alpha;
    compressed.mipmaps = mipmaps;
    compressed.levels.push_back(Encoded(exact, compressed.format));
    // 8 by 2 goes to 4 by 1, 2 by 1 and 1 by 1: a side that has reached 1 stays there.
    for (Texture level = exact; mipmaps && (level.width > 1 || level.height > 1);) {
        level = Halved(level);
        compressed.levels.push_back(Encoded(level, compressed.format));
    }
    return compressed;
}

}  // namespace bake
