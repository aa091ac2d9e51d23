#pragma once

#include "engine/graphics/Texture.h"

// Light multiplies a surface's sRGB colour. A texel holds the square root of its share of `brightestLight`,
// which leaves room for lamps and still has fine steps in the dark.

namespace engine {

inline constexpr float brightestLight = 2.0F;

inline Vec3 DecodeLight(Texel texel) {
    const Vec3 root = Vec3(texel) / 255.0F;
    return root * root * brightestLight;
}

/// `rounding`, from 0 up to 1, dithers when it varies from texel to texel.
inline Texel EncodeLight(Vec3 light, float rounding = 0.5F) {
    const Vec3 root = glm::sqrt(glm::max(light / brightestLight, 0.0F));
    return {glm::min(root * 255.0F + rounding, 255.0F), 255};
}

}  // namespace engine
