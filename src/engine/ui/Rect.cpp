/*
 * Turns anchor, offsets and insets into an area of the parent, and solves the same sums backwards
 * when a corner or a pixel is given.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Layout.h"
#include "engine/world/Reflect.h"

namespace engine {

void Rect::Describe(Type<Rect>& type) {
    type.FIELD(anchor).FIELD(pivot).FIELD(at).FIELD(size).FIELD(inset);
    type.PROPERTY(lowerLeft, LowerLeft, SetLowerLeft).PROPERTY(upperRight, UpperRight, SetUpperRight);
}

void Rect::SetLowerLeft(Vec2 offset) { inset += Vec4(offset - LowerLeft(), 0, 0); }

// The sign is reversed because UpperRight subtracts this half of the inset.
void Rect::SetUpperRight(Vec2 offset) { inset += Vec4(0, 0, UpperRight() - offset); }

Area Rect::AreaIn(Vec2 parentSize) const {
    return {anchor.min * parentSize + LowerLeft(), anchor.max * parentSize + UpperRight()};
}

Area Rect::OnScreen() const { return PlacementOf(Object()).Around(); }

void Rect::MoveOnScreen(Vec2 pixel) {
    const Placement slot = SlotOf(Object());
    const Area area = AreaIn(slot.size);
    // What remains after taking off the pivot's unmoved place: 180 wanted with the pivot at 150
    // gives 30.
    Object().SetLocalPosition({slot.Unapply(pixel) - glm::mix(area.min, area.max, Pivot()), 0});
}

}  // namespace engine
