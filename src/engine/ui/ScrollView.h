#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"

namespace engine {

/// Shows what is below it only inside its rectangle, and lets a finger drag and fling the rest into view,
/// in whichever direction there is more. It starts afresh each time it is shown.
class ScrollView : public Control {
public:
    static void Describe(Type<ScrollView>& type);

    /// How far its children are moved, in canvas units: y grows as one reads on.
    Vec2 Scrolled() const { return scrolled; }

    /// The least and the most that `Scrolled` can be.
    Area Range() const;

    /// Too fast to aim at what is in it: a finger that lands now only stops it.
    bool IsRushing() const;

private:
    void OnEnable() override;
    void OnFrame() override;
    void OnPress(Vec2 /*pixel*/) override { velocity = Vec2(0); }
    void OnDrag(const Touch& touch) override;
    bool KeepsDrags() const override { return true; }
    void ScrollBy(Vec2 units);
    void PlaceThumb() const;

    /// If given, it covers as much of its parent's height as is in view. It must lie outside the view.
    Ref<Rect> thumb;
    Vec2 scrolled{0};
    Vec2 velocity{0};  ///< Units per second of real time.
    Vec2 dragged{0};   ///< In this frame.
};

}  // namespace engine
