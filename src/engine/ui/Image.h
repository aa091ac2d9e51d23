#pragma once

#include <cstdint>

#include "engine/graphics/Texture.h"
#include "engine/world/Component.h"

namespace engine {

/// A picture, or without one a plain colour, over its object's rectangle.
class Image : public Component {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMode : std::uint8_t { horizontal, vertical, radial };

    static void Describe(Type<Image>& type);
    void Validate() const override;

    Asset<Texture> sprite;
    Color color{1};
    /// If given, the sprite is cut in nine: its quarters are drawn this many units large in the corners, and
    /// its middle lines are stretched between them.
    float corner = 0.0F;
    bool keepAspect = false;
    float fill = 1.0F;  ///< The share of it that is drawn.
    FillMode fillMode = FillMode::horizontal;
    bool blocksFingers = false;  ///< Keeps them from the controls under it.
};

}  // namespace engine
