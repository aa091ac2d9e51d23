#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

/// Red, green, blue (sRGB) and opacity, each 0..255. The colour is not multiplied by the opacity.
using Texel = glm::u8vec4;

/// How a texture's texels are held.
enum class TextureFormat : std::uint8_t {
    rgba,       ///< In `texels`, as they are.
    etc2,       ///< In `levels`: 8 bytes for each block of 4 x 4 texels, all opaque.
    etc2Alpha,  ///< In `levels`: 8 bytes of opacity and then 8 of colour for each block.
};

/// A picture. The texture coordinate (0, 0) is its upper left corner. It repeats on a model, and does not in
/// a `DrawList`.
struct Texture {
    /// A file of the bake's own: see `Encode`.
    static constexpr AssetKind kind{"textures", ".tex"};
    static Texture Parse(const AssetFile& file);

    static Texture Filled(int width, int height, Texel texel);

    /// Counted from the upper left. Only for `TextureFormat::rgba`.
    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y * width + x)]; }
    Texel At(int x, int y) const { return texels[static_cast<std::size_t>(y * width + x)]; }

    /// The bytes of the file that `Parse` reads: the graphics card takes its levels as they are.
    std::string Encode() const;

    /// The first level as plain texels, for whoever reads them. A `TextureFormat::rgba` one is copied.
    Texture Decoded() const;

    /// The bytes of a PNG file, of the first level.
    std::string ToPng() const;

    /// The side of level `level`, halved as mipmaps are.
    static int LevelSide(int side, std::size_t level) { return std::max(side >> level, 1); }

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;  ///< Row by row from the top.
    int revision = 0;           ///< Whoever changes a texture that may have been drawn counts this up.
    bool mipmaps = true;        ///< Off for one that changes often. It then never repeats.
    TextureFormat format = TextureFormat::rgba;
    /// Blocks row by row from the top, of each mipmap level from the whole picture down. Those of
    /// `TextureFormat::rgba` are made by the graphics card, and have no entry.
    std::vector<std::string> levels;
};

/// The plain texels of one level of blocks in `format`, of `width` x `height` texels.
std::vector<Texel> DecodeBlocks(TextureFormat format, int width, int height, std::string_view bytes);

/// The bytes of `format`'s blocks that hold `width` x `height` texels.
std::size_t BlockBytes(TextureFormat format, int width, int height);

}  // namespace engine
