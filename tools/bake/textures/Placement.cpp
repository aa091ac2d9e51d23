/*
 * Draws a shape on a sheet once for each copy, turn and flip that the options ask for. For each
 * pixel, Draw works back to the matching point of the untouched shape, asks for its distance
 * there, and lets Cover turn that into a shade. The stamps are joined by their greatest shade, so
 * overlaps do not add up.
 */
#include "bake/textures/Placement.h"

#include <glm/gtx/rotate_vector.hpp>

namespace bake {

void Placement::Describe(Type<Placement>& type) {
    type.FIELD(stroke).FIELD(grow).FIELD(rotate).FIELD(move).FIELD(pivot);
    type.FIELD(mirror).FIELD(around).FIELD(repeat).FIELD(step);
}

Shades Placement::Draw(const Shape& shape, const Sheet& sheet) const {
    constexpr float fullTurn = 360;
    const Vec2 middle = pivot.value_or(sheet.Units() / 2.0F);
    std::vector<Vec2> flips{{1, 1}};
    if (mirror == Mirror::x || mirror == Mirror::both) flips.emplace_back(-1, 1);
    if (mirror == Mirror::y || mirror == Mirror::both) flips.emplace_back(1, -1);
    if (mirror == Mirror::both) flips.emplace_back(-1, -1);

    Shades cover(sheet.size, sheet.tiles);
    const auto stamp = [&](Vec2 shift, float degrees, Vec2 flip) {
        const Vec2 right = glm::rotate(Vec2(1, 0), glm::radians(degrees));
        // Undoes the turn first and the flip second, so the shape appears flipped and then turned
        // about the pivot. GLM takes the numbers column by column.
        const glm::mat2 back(right.x * flip.x, -right.y * flip.y, right.y * flip.x, right.x * flip.y);
        cover.ForEach([&](Pixel at, float& value) {
            float distance =
                shape.distance(middle + back * ((Vec2(at) + 0.5F) / sheet.scale - shift - middle)) - grow;
            // Keeps a band centred on the outline, after `grow` has moved it: a stroke of 2
            // reaches 1 to either side. Open shapes are stroked in any case, 1 wide by default.
            if (stroke || shape.open) distance = std::abs(distance) - stroke.value_or(1) / 2;
            value = std::max(value, sheet.Cover(distance));
        });
    };
    const Pixel copies(repeat);
    for (int copy = 0; copy < copies.x * copies.y; ++copy) {
        // Copies fill row after row. With 3 across, copy 4 stands in column 1 of row 1, one step
        // away both ways.
        const Vec2 shift = move + Vec2(step) * Vec2(copy % copies.x, copy / copies.x);
        for (int turn = 0; turn < around; ++turn) {
            for (const Vec2 flip : flips)
                stamp(shift, rotate + fullTurn * static_cast<float>(turn) / static_cast<float>(around), flip);
        }
    }
    return cover;
}

}  // namespace bake
