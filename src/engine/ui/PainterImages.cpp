/*
 * Paints images as textured quads or, for a radial fill, as triangles around the middle.
 * PaintImage tints the colour and settles the placement, then hands both to PaintSlices or
 * PaintSector. These work in the placement's own units, from its lower left, and map shares of the
 * sprite into its atlas entry.
 */
#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

/// From a share of the sprite counted from its lower left.
Vec2 UvAt(Vec2 share) { return {share.x, 1 - share.y}; }

// Scales by the tighter side and centres the result: a 50 by 50 sprite in a 200 by 100 place
// doubles and runs from (50, 0) to (150, 100).
Placement Fitted(const Placement& place, const Texture& sprite) {
    const Vec2 shape(sprite.width, sprite.height);
    const Vec2 size = shape * std::min(place.size.x / shape.x, place.size.y / shape.y);
    return place.Part({(place.size - size) * 0.5F, (place.size + size) * 0.5F});
}

/// Where a clock's hand meets the edge of the unit square after that share of a round.
Vec2 OnSquare(float round) {
    const float angle = round * glm::two_pi<float>();
    const Vec2 hand(std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the hand out to the edge: round 0 gives (0.5, 1) and
    // 0.125 the corner (1, 1).
    return 0.5F + 0.5F * hand / std::max(std::abs(hand.x), std::abs(hand.y));
}

}  // namespace

void Painter::PaintImage(const Image& image, const Element& element) {
    const Color color = image.color * element.tint;
    // The negated comparison turns away a NaN fill too.
    if (color.a <= 0 || !(image.fill > 0)) return;
    const Placement place =
        image.keepAspect && image.sprite ? Fitted(element.placement, *image.sprite) : element.placement;
    if (image.fillMode == Image::FillMode::radial) {
        PaintSector(image, place, color);
    } else {
        PaintSlices(image, place, color);
    }
}

InterfaceAtlas::Entry Painter::PictureOf(const Image& image) {
    return image.sprite ? atlas.Picture(image.sprite.Shared()) : atlas.Blank();
}

void Painter::PaintSlices(const Image& image, const Placement& place, Color color) {
    const InterfaceAtlas::Entry picture = PictureOf(image);
    Area filled{Vec2(0), place.size};
    (image.fillMode == Image::FillMode::horizontal ? filled.max.x : filled.max.y) *= image.fill;

    const auto paint = [&](const Area& slice, Vec2 shareMin, Vec2 shareMax) {
        // The fill cuts a slice, while its UVs are still mixed over the whole of it, so the
        // picture is cropped and not squeezed.
        const Area shown = slice.Within(filled);
        if (shown.IsEmpty()) return;
        const auto uv = [&](Vec2 point) {
            return InterfaceAtlas::MapUv(
                picture, UvAt(glm::mix(shareMin, shareMax, (point - slice.min) / slice.Size())));
        };
        AddQuad(picture.page, place, shown, {uv(shown.min), uv(shown.max)}, color);
    };
    if (image.corner <= 0) return paint({Vec2(0), place.size}, Vec2(0), Vec2(1));

    // Capped at half of either side so that the cuts never cross. At a width of 30, a corner of 20
    // becomes 15 and leaves an empty middle column, which `paint` skips before it would divide by
    // that zero width.
    const Vec2 corner(std::min({image.corner, place.size.x / 2, place.size.y / 2}));
    const std::array cuts{Vec2(0), corner, place.size - corner, place.size};
    constexpr std::array shares{0.0F, 0.5F, 0.5F, 1.0F};
    for (std::size_t y = 0; y + 1 < cuts.size(); ++y) {
        for (std::size_t x = 0; x + 1 < cuts.size(); ++x) {
            paint({{cuts[x].x, cuts[y].y}, {cuts[x + 1].x, cuts[y + 1].y}}, {shares[x], shares[y]},
                  {shares[x + 1], shares[y + 1]});
        }
    }
}

void Painter::PaintSector(const Image& image, const Placement& place, Color color) {
    const InterfaceAtlas::Entry picture = PictureOf(image);
    const auto vertex = [&](Vec2 share) {
        return Vertex(place, share * place.size, InterfaceAtlas::MapUv(picture, UvAt(share)), color);
    };
    float from = 0;
    // Stops at the square's corners, which a single triangle would cut off. A fill of 0.25 gives
    // two triangles: 0 to 0.125 and 0.125 to 0.25.
    for (const float corner : {0.125F, 0.375F, 0.625F, 0.875F, 1.0F}) {
        if (from >= image.fill) break;
        const std::array triangle{vertex(Vec2(0.5F)), vertex(OnSquare(from)),
                                  vertex(OnSquare(std::min(corner, image.fill)))};
        list.AddTriangles(picture.page, triangle);
        from = corner;
    }
}

}  // namespace engine
