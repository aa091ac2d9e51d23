#pragma once

#include <cstdint>
#include <glm/gtc/type_precision.hpp>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

/// Red, green, blue (sRGB) and opacity, each 0..255. The colour is not multiplied by the opacity.
using Texel = glm::u8vec4;

/// A picture. The texture coordinate (0, 0) is its upper left corner. It repeats on a model, and does not in
/// a `DrawList`.
struct Texture {
    static constexpr AssetKind kind{"textures", ".png"};
    static Texture Parse(const AssetFile& file);

    static Texture Filled(int width, int height, Texel texel);

    /// Counted from the upper left.
    Texel& At(int x, int y) { return texels[static_cast<std::size_t>(y * width + x)]; }
    Texel At(int x, int y) const { return texels[static_cast<std::size_t>(y * width + x)]; }

    /// The bytes of a PNG file.
    std::string ToPng() const;

    int width = 0;
    int height = 0;
    std::vector<Texel> texels;  ///< Row by row from the top.
    int revision = 0;           ///< Whoever changes a texture that may have been drawn counts this up.
    bool mipmaps = true;        ///< Off for one that changes often. It then never repeats.
};

}  // namespace engine
