#pragma once

#include "engine/graphics/Texture.h"
#include "engine/world/TypeInfo.h"

namespace engine {

enum class Blending : std::uint8_t {
    opaque,
    cutout,       ///< Holes where the opacity is under a half. Dearer than `opaque`.
    transparent,  ///< Drawn after all that is solid, from far to near.
    additive,     ///< The same, but adds its light to what is behind: glows, flashes, beams.
};

/// Which of a surface's pixels are drawn, by whether something stands before them.
enum class DepthTest : std::uint8_t { visible, hidden, always };

/// How a surface looks: vertex colour x `color` x `texture` x the light on it, + `emission` x `emissionMap`.
struct Material {
    static constexpr AssetKind kind{"materials", ".yaml"};
    static void Describe(Type<Material>& type);

    /// For a mesh that names none: its vertex colours, lit.
    static const Material& Plain();

    bool IsSolid() const { return blending == Blending::opaque || blending == Blending::cutout; }

    Color color{1};
    Asset<Texture> texture;
    Vec2 tiling{1};  ///< Both maps are read at uv x `tiling` + `offset`.
    Vec2 offset{0};
    Color emission{0, 0, 0, 1};
    Asset<Texture> emissionMap;
    Blending blending = Blending::opaque;
    DepthTest depthTest = DepthTest::visible;
    float outlineWidth = 0.0F;  ///< Swells a blended shape by about so many pixels of 720.
    bool unlit = false;
    bool twoSided = false;
    bool highlight = false;  ///< Marks a thing that waits to be used.
    /// Metres from the eye within which it is gone, and beyond which it is whole, so that an eye that stands
    /// in foliage sees out of it. Nothing fades while the first is 0. Solid materials only.
    Vec2 nearFade{0};
};

}  // namespace engine
