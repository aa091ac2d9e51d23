#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/Painter.h"

namespace engine {
namespace {

constexpr Vec2 shadowOffset{0.04F, -0.06F};  // of the font size
constexpr float pixelsPerWorldUnit = 2.0F;   // how finely text on a canvas in the world is drawn
constexpr int largestShifted = 40;           // pixels; in larger text nobody sees half of one

}  // namespace

void Painter::PaintLabel(const Label& label, const Element& element) {
    if (label.text.empty() || label.color.a <= 0) return;
    if (label.shadow.a > 0) {
        Placement beneath = element.placement;
        beneath.origin = beneath.Apply(shadowOffset * label.SetIn(beneath.size).fontSize);
        PaintLetters(label, beneath,
                     [&](Color color) { return label.shadow * Color(1, 1, 1, color.a * element.tint.a); });
    }
    PaintLetters(label, element.placement, [&](Color color) { return color * element.tint; });
}

void Painter::PaintLetters(const Label& label, const Placement& place, FunctionRef<Color(Color)> shade) {
    const glm::mat2 upright = canvas.Whole().axes;
    const float pixelsPerUnit = canvas.worldSize ? pixelsPerWorldUnit : upright[0].x;
    const SetText& text = label.SetIn(place.size);

    for (const auto& [letter, pen] : text.letters) {
        const float size = text.fontSize * letter.scale;
        const float pixels =
            std::clamp<float>(std::round(size * pixelsPerUnit), 1, InterfaceAtlas::largestSize);
        Placement glyphPlace{.origin = place.Apply(pen), .axes = place.axes * (size / pixels)};

        // Text that is neither turned nor scaled lies pixel on pixel, which is what keeps it crisp.
        int shift = 0;
        if (!canvas.worldSize && place.axes == upright && pixels < InterfaceAtlas::largestSize) {
            const float x = glyphPlace.origin.x;
            if (pixels <= largestShifted)
                shift = static_cast<int>(glm::fract(x) * InterfaceAtlas::shifts) % InterfaceAtlas::shifts;
            glyphPlace = {.origin = {std::floor(x), std::round(glyphPlace.origin.y)}};
        }

        const Color color = letter.color ? *letter.color * Color(1, 1, 1, label.color.a) : label.color;
        const auto& entry = atlas.Get(label.FontInUse(), letter.glyph, static_cast<int>(pixels), shift);
        AddQuad(entry.page, glyphPlace, entry.pixels, entry.uv, shade(color));
    }
}

}  // namespace engine
