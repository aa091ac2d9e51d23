/*
 * Unpacks ETC2 pictures, with or without alpha, into plain texels. `DecodeBlocks` walks the
 * picture in squares of 4 x 4, reads each block as one 64-bit number and passes it to
 * `DecodeColor`, which asks `ModeOf` how the colours are packed. The block is a scratch square
 * that is filled anew each time and then copied into its place. Alpha has a block of its own,
 * which must be decoded after the colour.
 */
#include "engine/graphics/Blocks.h"

#include <cstring>

#include "engine/base/Errors.h"

namespace engine::blocks {
namespace {

constexpr std::array<int, 8> distances{3, 6, 11, 16, 23, 32, 41, 64};

/// Bits `high` down to `low`, both counted.
int Field(std::uint64_t bits, int high, int low) {
    // `Field(bits, 35, 34)` shifts by 34 and keeps two bits, giving 0 to 3. The range must be
    // narrower than 64 bits, or the shift that makes the mask is undefined.
    return static_cast<int>((bits >> low) & ((std::uint64_t{1} << (high - low + 1)) - 1));
}

// Fills the low bits with the value's own top bits, so that the largest value reaches 255: 31 in 5
// bits gives 248 | 7. It works for 4 to 8 bits; fewer would make the second shift negative.
int Widen(int value, int bits) { return value << (8 - bits) | value >> (2 * bits - 8); }

// Reads three bits as two's complement: 0 to 3 stay, and 4 to 7 become -4 to -1.
int Signed3(int value) { return value >= 4 ? value - 8 : value; }

glm::ivec3 Widened(glm::ivec3 color, int bits) {
    return {Widen(color.r, bits), Widen(color.g, bits), Widen(color.b, bits)};
}

Texel Clamped(glm::ivec3 color) { return {glm::clamp(color, 0, 255), 255}; }

/// The index of texel (x, y), 0 to 3.
int Index(std::uint64_t bits, int x, int y) {
    return ColumnBit(bits, 16, x, y) << 1 | ColumnBit(bits, 0, x, y);
}

void Paint(std::uint64_t bits, const std::array<glm::ivec3, 4>& paints, Block& block) {
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x)
            block[static_cast<std::size_t>(y * 4 + x)] = Clamped(paints[Index(bits, x, y)]);
    }
}

void DecodeT(std::uint64_t bits, Block& block) {
    // Red leaves out bits 63 to 61 and 58, which are there to force the overflow that `ModeOf`
    // recognises as this mode.
    const glm::ivec3 first = Widened(
        {Field(bits, 60, 59) << 2 | Field(bits, 57, 56), Field(bits, 55, 52), Field(bits, 51, 48)}, 4);
    const glm::ivec3 second = Widened({Field(bits, 47, 44), Field(bits, 43, 40), Field(bits, 39, 36)}, 4);
    // Bit 33 is skipped here because it takes part in choosing the mode.
    const int distance = distances[Field(bits, 35, 34) << 1 | Field(bits, 32, 32)];
    // The distance is added to all three channels, and the sums may leave 0 to 255 until `Paint`
    // clamps them.
    Paint(bits, {first, second + distance, second, second - distance}, block);
}

void DecodeH(std::uint64_t bits, Block& block) {
    const glm::ivec3 first{Field(bits, 62, 59), Field(bits, 58, 56) << 1 | Field(bits, 52, 52),
                           Field(bits, 51, 51) << 3 | Field(bits, 49, 47)};
    const glm::ivec3 second{Field(bits, 46, 43), Field(bits, 42, 39), Field(bits, 38, 35)};
    const auto key = [](glm::ivec3 color) { return color.r << 8 | color.g << 4 | color.b; };
    // The lowest bit of the index is not stored but follows from the order of the two colours.
    // Keys 0x123 and 0x124 give 0, so with bits 34 and 32 set the index is 6 and the distance 41.
    const int distance =
        distances[Field(bits, 34, 34) << 2 | Field(bits, 32, 32) << 1 | (key(first) >= key(second) ? 1 : 0)];
    const glm::ivec3 a = Widened(first, 4);
    const glm::ivec3 b = Widened(second, 4);
    Paint(bits, {a + distance, a - distance, b + distance, b - distance}, block);
}

void DecodePlanar(std::uint64_t bits, Block& block) {
    const glm::ivec3 origin{
        Widen(Field(bits, 62, 57), 6), Widen(Field(bits, 56, 56) << 6 | Field(bits, 54, 49), 7),
        Widen(Field(bits, 48, 48) << 5 | Field(bits, 44, 43) << 3 | Field(bits, 41, 39), 6)};
    const glm::ivec3 across{Widen(Field(bits, 38, 34) << 1 | Field(bits, 32, 32), 6),
                            Widen(Field(bits, 31, 25), 7), Widen(Field(bits, 24, 19), 6)};
    const glm::ivec3 down{Widen(Field(bits, 18, 13), 6), Widen(Field(bits, 12, 6), 7),
                          Widen(Field(bits, 5, 0), 6)};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // `origin` is the colour at (0, 0), `across` the one at x = 4 and `down` the one at y
            // = 4, both just outside the block. The sum is in quarters and the 2 rounds it: from
            // 100 to 140 across, x = 1 gives (40 + 400 + 2) >> 2 = 110.
            block[static_cast<std::size_t>(y * 4 + x)] =
                Clamped((x * (across - origin) + y * (down - origin) + 4 * origin + 2) >> 2);
        }
    }
}

/// The differential mode's first colour, in 5 bits a channel, and its second: the first moved by 3 signed
/// bits.
glm::ivec3 DifferentialBase(std::uint64_t bits) {
    return {Field(bits, 63, 59), Field(bits, 55, 51), Field(bits, 47, 43)};
}

glm::ivec3 DifferentialOther(std::uint64_t bits) {
    // The sum is left unclamped, since `ModeOf` reads the mode from its overflow.
    return DifferentialBase(bits) + glm::ivec3(Signed3(Field(bits, 58, 56)), Signed3(Field(bits, 50, 48)),
                                               Signed3(Field(bits, 42, 40)));
}

}  // namespace

ColorMode ModeOf(std::uint64_t bits) {
    if (Field(bits, 33, 33) == 0) return ColorMode::individual;
    const glm::ivec3 other = DifferentialOther(bits);
    const auto overflows = [](int channel) { return channel < 0 || channel > 31; };
    // The order matters: if red overflows, green and blue are not looked at. A red of 31 moved by
    // 1 is 32, which does not fit in 5 bits and so means `t`.
    if (overflows(other.r)) return ColorMode::t;
    if (overflows(other.g)) return ColorMode::h;
    if (overflows(other.b)) return ColorMode::planar;
    return ColorMode::differential;
}

void DecodeColor(std::uint64_t bits, Block& block) {
    std::array<glm::ivec3, 2> bases;
    switch (ModeOf(bits)) {
        case ColorMode::individual:
            bases[0] = Widened({Field(bits, 63, 60), Field(bits, 55, 52), Field(bits, 47, 44)}, 4);
            bases[1] = Widened({Field(bits, 59, 56), Field(bits, 51, 48), Field(bits, 43, 40)}, 4);
            break;
        case ColorMode::differential:
            // `ModeOf` has made sure that the second colour lies within 0 to 31, as `Widen` needs.
            bases = {Widened(DifferentialBase(bits), 5), Widened(DifferentialOther(bits), 5)};
            break;
        // These three modes paint the whole block themselves and have no halves, so they skip the
        // rest.
        case ColorMode::t: return DecodeT(bits, block);
        case ColorMode::h: return DecodeH(bits, block);
        case ColorMode::planar: return DecodePlanar(bits, block);
    }
    const bool flipped = Field(bits, 32, 32) == 1;
    const std::array<int, 2> tables{Field(bits, 39, 37), Field(bits, 36, 34)};
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Flipped, the halves are the upper and lower two rows; otherwise the left and right
            // two columns. Each has its own base colour and table.
            const std::size_t half = (flipped ? y : x) >= 2 ? 1 : 0;
            const int modifier = colorTables[tables[half]][Index(bits, x, y)];
            block[static_cast<std::size_t>(y * 4 + x)] = Clamped(bases[half] + modifier);
        }
    }
}

// Changes only the alpha of the texels. `DecodeColor` sets alpha to 255, so running it afterwards
// would wipe out this result.
void DecodeAlpha(std::uint64_t bits, Block& block) {
    const int base = Field(bits, 63, 56);
    const int multiplier = Field(bits, 55, 52);
    const auto& table = alphaTables[Field(bits, 51, 48)];
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Indices take 3 bits each and run down the columns: (0, 0) has bits 47 to 45, (0, 1)
            // has 44 to 42, (1, 0) has 35 to 33 and (3, 3) has 2 to 0.
            const int index = Field(bits, 47 - 3 * (x * 4 + y), 45 - 3 * (x * 4 + y));
            block[static_cast<std::size_t>(y * 4 + x)].a =
                static_cast<std::uint8_t>(glm::clamp(base + table[index] * multiplier, 0, 255));
        }
    }
}

std::uint64_t ReadBlock(const char* bytes) {
    std::uint64_t bits = 0;
    // The first byte ends up highest, whatever the machine's byte order. Without the cast a
    // negative char would spread its sign over the bits above it.
    for (int i = 0; i < 8; ++i) bits = bits << 8U | static_cast<std::uint8_t>(bytes[i]);
    return bits;
}

void WriteBlock(std::uint64_t bits, char* bytes) {
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<char>(bits >> (56 - 8 * i));
}

}  // namespace engine::blocks

namespace engine {

std::vector<Texel> DecodeBlocks(TextureFormat format, int width, int height, std::string_view bytes) {
    // Checked before anything is read, since the loops below do not look at the length again.
    // Surplus bytes are ignored.
    if (bytes.size() < BlockBytes(format, width, height))
        throw Fault("{} bytes hold no picture of {} x {}", bytes.size(), width, height);
    std::vector<Texel> texels(static_cast<std::size_t>(width * height));
    if (format == TextureFormat::rgba) {
        std::memcpy(texels.data(), bytes.data(), texels.size() * sizeof(Texel));
        return texels;
    }
    const std::size_t step = format == TextureFormat::etc2Alpha ? 16 : 8;
    const char* next = bytes.data();
    blocks::Block block;
    for (int top = 0; top < height; top += 4) {
        for (int left = 0; left < width; left += 4, next += step) {
            if (format == TextureFormat::etc2Alpha) {
                // The alpha block comes first in the bytes, and the colour 8 bytes later.
                blocks::DecodeColor(blocks::ReadBlock(next + 8), block);
                blocks::DecodeAlpha(blocks::ReadBlock(next), block);
            } else {
                blocks::DecodeColor(blocks::ReadBlock(next), block);
            }
            // Blocks at the right and bottom may stick out of the picture. A width of 6 takes two
            // blocks a row, and the second gives only its first two columns.
            for (int y = top; y < std::min(top + 4, height); ++y) {
                for (int x = left; x < std::min(left + 4, width); ++x)
                    texels[static_cast<std::size_t>(y * width + x)] =
                        block[static_cast<std::size_t>((y - top) * 4 + x - left)];
            }
        }
    }
    return texels;
}

}  // namespace engine
