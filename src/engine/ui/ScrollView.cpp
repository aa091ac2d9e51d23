/*
 * Gathers a finger's movement between frames and turns it into scrolling once a frame. OnDrag only
 * adds to `dragged`; OnFrame spends it, keeps the velocity up to date and lets the view coast
 * after release. Both ways of moving go through ScrollBy, which holds `scrolled` within Range.
 */
#include "engine/ui/ScrollView.h"

#include "engine/ui/Layout.h"
#include "engine/world/Reflect.h"
#include "engine/world/World.h"

namespace engine {
namespace {

constexpr float fingerMemory = 0.05F;  // seconds over which a finger's speed is averaged
constexpr float coastingTime = 0.35F;  // seconds in which a fling loses two thirds of its speed
constexpr float restingSpeed = 8.0F;
constexpr float rushingSpeed = 100.0F;

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
    type.Extends<Control>().FIELD(thumb).FIELD(scrolled).FIELD(velocity);
}

Area ScrollView::Range() const {
    const Area view{Vec2(0), PlacementOf(Object()).size};
    // Placed so that the children lie where they would unscrolled.
    const Element top{&Object(), {view.max, -scrolled}, view};
    // Starting from the view keeps 0 within the range, even if the children are smaller than the
    // view.
    Area all = view;
    ForEachShown(top, [&](const Element& element) {
        if (element.object != top.object) all = all.Joined(element.placement.Around());
    });
    // With a view 100 high and children reaching from -200 to 100, y may run from 0 to 200.
    return {view.max - all.max, -all.min};
}

bool ScrollView::IsRushing() const { return glm::length(velocity) > rushingSpeed; }

void ScrollView::OnEnable() { scrolled = velocity = dragged = Vec2(0); }

void ScrollView::OnDrag(const Touch& touch) {
    const Placement placement = PlacementOf(Object());
    // The difference of two mapped points is in the view's own units, whatever its scale or turn.
    dragged += placement.Unapply(touch.position) - placement.Unapply(touch.position - touch.change);
}

void ScrollView::OnFrame() {
    const float seconds = GetWorld().clock.realDelta;
    // The speed below is divided by this time; a drag waits in `dragged` until time moves on.
    if (seconds <= 0) return;

    if (IsHeld() || dragged != Vec2(0)) {
        // After 0.05 seconds the old speed still weighs about 0.37. A finger that rests before it
        // lifts thus lets the speed die away, and no fling follows.
        velocity = glm::mix(dragged / seconds, velocity, std::exp(-seconds / fingerMemory));
        ScrollBy(std::exchange(dragged, Vec2(0)));
    } else if (glm::length(velocity) > restingSpeed) {
        velocity *= std::exp(-seconds / coastingTime);
        ScrollBy(velocity * seconds);
    }
    if (thumb) PlaceThumb();
}

void ScrollView::PlaceThumb() const {
    const Area range = Range();
    const float whole = PlacementOf(Object()).size.y + range.Size().y;
    if (whole <= 0) return;
    // With a view of 100 and a range of 0 to 200, the thumb spans 2/3 to 1 when unscrolled and 0
    // to 1/3 at the end.
    thumb->anchor.min.y = (range.max.y - scrolled.y) / whole;
    thumb->anchor.max.y = 1 - (scrolled.y - range.min.y) / whole;
}

void ScrollView::ScrollBy(Vec2 units) {
    const Area range = Range();
    const Vec2 wanted = scrolled + units;
    scrolled = glm::clamp(wanted, range.min, range.max);
    // Stops only the axis that hit its limit; the other coasts on.
    velocity *= Vec2(glm::equal(scrolled, wanted));
}

}  // namespace engine
