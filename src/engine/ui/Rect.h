#pragma once

#include <optional>

#include "engine/ui/Anchor.h"
#include "engine/ui/Placement.h"
#include "engine/world/Component.h"

namespace engine {

/// An object's rectangle within its parent's, in canvas units. An object without one fills its parent.
/// The object's local position moves the rectangle further; its scale and its turn about z act at the pivot.
///
///     Rect: {anchor: topRight, at: [-24, -24], size: [96, 96]}
///     Rect: {anchor: topEdge, size: [0, 60], inset: [16, 0, 16, 0]}
class Rect : public Component {
public:
    static void Describe(Type<Rect>& type);

    /// Its corners, measured from the same corners of the anchor. Setting one leaves the other.
    Vec2 LowerLeft() const { return at - size * Pivot() + Vec2(inset.x, inset.y); }
    Vec2 UpperRight() const { return at + size * (1.0F - Pivot()) - Vec2(inset.z, inset.w); }
    void SetLowerLeft(Vec2 offset);
    void SetUpperRight(Vec2 offset);

    Vec2 Pivot() const { return pivot.value_or(anchor.Middle()); }

    /// Its place in a parent of that size, before the object's pose is applied.
    Area AreaIn(Vec2 parentSize) const;

    /// In pixels, shown or not. These two raise a `Fault` if it is on no canvas.
    Area OnScreen() const;
    /// Sets the object's local position so that the pivot lies on that pixel.
    void MoveOnScreen(Vec2 pixel);

    Anchor anchor;
    std::optional<Vec2> pivot;  ///< In fractions of itself; unless given, as the anchor lies in the parent.
    Vec2 at{0};                 ///< Moves it from the anchor.
    Vec2 size{0};               ///< Added to the anchor's size.
    Vec4 inset{0};              ///< Taken off its left, bottom, right and top.
};

}  // namespace engine
