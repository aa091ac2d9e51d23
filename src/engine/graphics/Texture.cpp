/*
 * Reads and writes textures in the bake's own file form, and turns them into plain texels or PNG.
 * `Parse` and `Encode` mirror each other, so a change to the header or the order of levels belongs
 * in both. The file stores no level sizes: `Parse` works them out from the sides with
 * `BlockBytes`.
 */
#include "engine/graphics/Texture.h"

#include <stb_image_write.h>

#include <bit>

#include "engine/base/Errors.h"

namespace engine {
namespace {

constexpr int channels = 4;

/// Twice the side of the bake's largest picture, a lightmap.
constexpr std::uint32_t longestSide = 4096;

/// The file: this, the format, the number of levels, two bytes of 0, the width and the height, and then each
/// level's bytes, whose number follows from its sides. Numbers are little-endian.
constexpr std::string_view signature{"VTEX"};
// 4 bytes of signature, 1 of format, 1 of level count, 2 of zero, and 4 each of width and height.
constexpr std::size_t headerSize = 16;

// The caller makes sure that four bytes follow `at`. Each goes through `uint8_t` first, since a
// negative `char` would otherwise fill the higher bits with ones.
std::uint32_t Word(std::string_view bytes, std::size_t at) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < sizeof(word); ++i)
        word |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + i])) << (8 * i);
    return word;
}

void AppendWord(std::string& bytes, std::uint32_t word) {
    for (std::size_t i = 0; i < sizeof(word); ++i) bytes += static_cast<char>(word >> (8 * i));
}

// The length of a full chain down to 1 x 1: 256 x 64 gives 9, for the longer side's 256, 128 and
// so on to 1.
std::size_t LevelCount(int width, int height) {
    return static_cast<std::size_t>(std::bit_width(static_cast<unsigned>(std::max(width, height))));
}

}  // namespace

std::size_t BlockBytes(TextureFormat format, int width, int height) {
    // A block that is only partly covered still counts whole: 5 x 3 texels take 2 x 1 blocks, so
    // 16 bytes as `etc2` and 32 as `etc2Alpha`.
    const auto blocks =
        static_cast<std::size_t>((width + 3) / 4) * static_cast<std::size_t>((height + 3) / 4);
    switch (format) {
        case TextureFormat::rgba:
            return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
        case TextureFormat::etc2: return blocks * 8;
        case TextureFormat::etc2Alpha: return blocks * 16;
    }
    return 0;
}

/// Every size in the file is checked before anything is made room for, so a damaged or hostile file is
/// refused whole.
Texture Texture::Parse(const AssetFile& file) {
    const std::string_view bytes = file.bytes;
    const auto refuse = [&](std::string_view why) {
        return Fault("{} is not a texture of at most {} x {} with all its parts: {}", file.name, longestSide,
                     longestSide, why);
    };
    // The length is checked first, because the header's bytes are read by index below.
    if (bytes.size() < headerSize || !bytes.starts_with(signature)) throw refuse("it does not begin as one");
    const auto format = static_cast<TextureFormat>(bytes[4]);
    const auto count = static_cast<std::size_t>(static_cast<std::uint8_t>(bytes[5]));
    const std::uint32_t width = Word(bytes, 8);
    const std::uint32_t height = Word(bytes, 12);
    if (format > TextureFormat::etc2Alpha) throw refuse("its format is unknown");
    // Compared while still unsigned, so a huge number cannot turn negative in the cast to `int`.
    // The limit also keeps width times height within an `int`.
    if (width < 1 || height < 1 || width > longestSide || height > longestSide) throw refuse("its size");
    Texture texture{static_cast<int>(width), static_cast<int>(height)};
    texture.format = format;
    if (count < 1 || count > LevelCount(texture.width, texture.height) ||
        (format == TextureFormat::rgba && count != 1))
        throw refuse("its number of levels");

    std::size_t at = headerSize;
    for (std::size_t level = 0; level < count; ++level) {
        const std::size_t size =
            BlockBytes(format, LevelSide(texture.width, level), LevelSide(texture.height, level));
        // `at` never passes the end, so the subtraction cannot wrap around, as adding to `at`
        // might.
        if (size > bytes.size() - at) throw refuse("it ends early");
        if (format == TextureFormat::rgba) {
            const auto* first = reinterpret_cast<const Texel*>(bytes.data() + at);
            texture.texels.assign(first, first + texture.width * texture.height);
        } else {
            texture.levels.emplace_back(bytes.substr(at, size));
        }
        at += size;
    }
    if (at != bytes.size()) throw refuse("it goes on past its end");
    // The file does not hold this flag. Blocks have mipmaps only if the file brings more than one
    // level.
    texture.mipmaps = format == TextureFormat::rgba || count > 1;
    return texture;
}

std::string Texture::Encode() const {
    std::string bytes(signature);
    bytes += static_cast<char>(format);
    // Plain texels count as one level, although `levels` is empty for them.
    bytes += static_cast<char>(format == TextureFormat::rgba ? 1 : levels.size());
    bytes.append(2, '\0');
    AppendWord(bytes, static_cast<std::uint32_t>(width));
    AppendWord(bytes, static_cast<std::uint32_t>(height));
    if (format == TextureFormat::rgba) {
        bytes.append(reinterpret_cast<const char*>(texels.data()), texels.size() * sizeof(Texel));
    } else {
        for (const std::string& level : levels) bytes += level;
    }
    return bytes;
}

Texture Texture::Decoded() const {
    if (format == TextureFormat::rgba) return *this;
    // The new texture keeps the default format, `rgba`, which is what its texels now are.
    Texture decoded{width, height, DecodeBlocks(format, width, height, levels.at(0))};
    decoded.revision = revision;
    decoded.mipmaps = mipmaps;
    return decoded;
}

Texture Texture::Filled(int width, int height, Texel texel) {
    return {width, height, std::vector(static_cast<std::size_t>(width * height), texel)};
}

std::string Texture::ToPng() const {
    if (format != TextureFormat::rgba) return Decoded().ToPng();
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // The writer hands over its bytes through `append`, which must capture nothing to pass as a
    // plain function pointer. A stride of 0 means that rows follow each other without gaps.
    if (stbi_write_png_to_func(append, &bytes, width, height, channels, texels.data(), 0) == 0) {
        throw Fault("a picture of {}x{} cannot be written as PNG", width, height);
    }
    return bytes;
}

}  // namespace engine
