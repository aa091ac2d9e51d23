/*
 * Ties each finger to a control from landing to lift. Landing looks up the topmost object under
 * the finger, then the nearest control and scroll view at or above it. A drag may pass the finger
 * once from the control to that scroll view, and the lift decides whether it was a tap.
 */
#include "engine/ui/Grips.h"

#include <algorithm>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/world/Screen.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// How far a finger may stray in a tap, as a share of the screen's height.
constexpr float tapTolerance = 0.02F;

// Climbs from the object through its parents, passing over disabled components. An object with a
// canvas is still searched, but nothing above it is.
template <class T>
T* Nearest(const SceneObject* object) {
    for (; object; object = object->Find<Canvas>() ? nullptr : object->Parent()) {
        if (T* found = object->Find<T>(); found && found->IsLive()) return found;
    }
    return nullptr;
}

bool StopsFingers(const Element& element) {
    const auto* image = element.Live<Image>();
    return element.Live<Control>() || (image && image->blocksFingers);
}

bool CanScroll(const ScrollView& view) {
    return view.IsLive() && view.IsInteractable() && glm::length(view.Range().Size()) >= 1;
}

}  // namespace

Landing LandingAt(const World& world, Vec2 pixel) {
    const SceneObject* top = nullptr;
    // Elements come from the bottom up, so the last match is the topmost.
    ForEachOnScreen(world, [&](const Element& element) {
        if (element.clip.Contains(pixel) && element.placement.Contains(pixel) && StopsFingers(element))
            top = element.object;
    });
    auto* control = Nearest<Control>(top);
    // The object is returned even when its control is not interactable, so such a control still
    // covers what lies below.
    return {top, control && control->IsInteractable() ? control : nullptr};
}

void Grips::OnInput() {
    for (const Touch& touch : world.Use<Touches>().All()) {
        const auto grip = std::ranges::find(grips, touch.id, &Grip::finger);
        if (touch.phase == Touch::Phase::began) {
            Land(touch);
        } else if (grip == grips.end() || touch.phase == Touch::Phase::stationary) {
            continue;
        } else if (touch.phase == Touch::Phase::moved) {
            Drag(*grip, touch);
        } else {
            Lift(*grip, touch);
            grips.erase(grip);
        }
    }
}

void Grips::Land(const Touch& touch) {
    auto [object, control] = LandingAt(world, touch.position);
    auto* view = Nearest<ScrollView>(object);
    // A view in rapid motion takes the finger itself, ahead of any control on it.
    if (view && view->IsRushing()) control = view;
    grips.push_back({touch.id, touch.position, control, control && control->KeepsDrags() ? nullptr : view});
    if (control) control->Take(touch);
}

void Grips::Drag(Grip& grip, const Touch& touch) const {
    // On a screen 1000 pixels high a finger may stray 20.
    const float tolerance = tapTolerance * world.Use<Screen>().Size().y;
    if (grip.view && glm::distance(touch.position, grip.start) > tolerance) {
        // Emptied at the first stray beyond the tolerance, so the choice is made once: if the view
        // cannot scroll then, the finger stays with its control until it lifts.
        const Ref<ScrollView> view = std::exchange(grip.view, nullptr);
        if (CanScroll(*view)) {
            const Ref<Control> first = std::exchange(grip.control, view.Get());
            grip.control->Take(touch);
            // Not a tap, so the first control does not act on a finger that went on to scroll.
            if (first) first->LetGo(touch.id, false);
        }
    }
    if (grip.control) grip.control->Drag(touch);
}

void Grips::Lift(const Grip& grip, const Touch& touch) {
    // The control may have dropped the finger already, as it does when it is disabled or made not
    // interactable.
    if (!grip.control || !grip.control->Holds(touch.id)) return;
    Control& control = *grip.control;
    const bool lifted = touch.phase == Touch::Phase::ended;
    // A cancelled touch is never a tap, nor is one that ends where a new landing would find
    // another control.
    control.LetGo(touch.id, lifted && LandingAt(control.GetWorld(), touch.position).control == &control);
}

}  // namespace engine
