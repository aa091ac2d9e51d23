/*
 * Flips on a tap and shows or hides the mark before listeners hear of it.
 */
#include "engine/ui/Toggle.h"

#include "engine/world/Reflect.h"

namespace engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Extends<Control>().PROPERTY(isOn, IsOn, SetOn).FIELD(mark).FIELD(onChange);
}

void Toggle::SetOn(bool on) {
    // The exchange comes first, so a dormant toggle still stores its state.
    if (std::exchange(isOn, on) == on || Object().IsDormant()) return;
    ShowState();
    onChange.Fire(*this, on);
}

void Toggle::OnRelease(bool tapped) {
    if (tapped) SetOn(!isOn);
}

void Toggle::ShowState() const {
    if (mark) mark->SetActive(isOn);
}

}  // namespace engine
