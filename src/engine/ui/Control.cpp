/*
 * Tracks the fingers on a control in order of arrival: only the front one drags, and a release is
 * reported once, when the last has gone. The hooks run through `Guard`.
 */
#include "engine/ui/Control.h"

#include <algorithm>

#include "engine/world/Reflect.h"

namespace engine {
namespace {

constexpr Color dimmed{0.8F, 0.8F, 0.8F, 0.45F};

}  // namespace

void Control::Describe(Type<Control>& type) {
    type.PROPERTY(interactable, IsInteractable, SetInteractable).FIELD(pressedTint).READ_ONLY(held, IsHeld);
}

void Control::SetInteractable(bool on) {
    // Set before the fingers drop, so that `OnRelease` already finds the control off.
    interactable = on;
    if (!on) DropFingers();
}

Color Control::Tint() const {
    if (!interactable) return dimmed;
    return IsHeld() ? pressedTint : Color(1);
}

bool Control::Holds(int finger) const { return std::ranges::find(fingers, finger) != fingers.end(); }

void Control::Take(const Touch& touch) {
    fingers.push_back(touch.id);
    Guard([&] { OnPress(touch.position); });
}

void Control::Drag(const Touch& touch) {
    if (IsHeld() && fingers.front() == touch.id) Guard([&] { OnDrag(touch); });
}

void Control::LetGo(int finger, bool tapped) {
    // With fingers 3 and 5, letting go of 3 reports nothing; letting go of 5 then does.
    if (std::erase(fingers, finger) > 0 && !IsHeld()) Guard([&] { OnRelease(tapped); });
}

void Control::DropFingers() {
    while (IsHeld()) LetGo(fingers.back(), false);
}

}  // namespace engine
