/*
 * Keeps a number within its range and stretches the bar to match. Touches and other callers meet
 * in SetNumber, which stores the number, moves the bar and then fires the event, so listeners find
 * both up to date.
 */
#include "engine/ui/Slider.h"

#include "engine/ui/Layout.h"
#include "engine/world/Reflect.h"

namespace engine {

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Control>().PROPERTY(value, Number, SetNumber).FIELD(minimum).FIELD(maximum);
    type.FIELD(bar).FIELD(onChange);
}

void Slider::Validate() const {
    // ShowState divides by the difference of the two.
    if (minimum >= maximum) throw Fault("'minimum' must be less than 'maximum'");
    if (value < minimum || value > maximum) throw Fault("'value' must be from {} to {}", minimum, maximum);
    if (!bar) throw Fault("a slider needs a 'bar'");
}

void Slider::SetNumber(float number) {
    // While content is read, the range may be yet to come.
    if (Object().IsDormant()) {
        value = number;
        return;
    }
    number = std::fmin(std::fmax(number, minimum), maximum);
    // Compared after clamping, so dragging on beyond an end fires nothing more.
    if (std::exchange(value, number) == number) return;
    ShowState();
    onChange.Fire(*this, number);
}

void Slider::OnPress(Vec2 pixel) {
    const Placement track = SlotOf(bar->Object());
    SetNumber(glm::mix(minimum, maximum, track.Unapply(pixel).x / track.size.x));
}

// In a range from 0 to 10, 2.5 puts the right edge at 0.25.
void Slider::ShowState() const { bar->anchor.max.x = (value - minimum) / (maximum - minimum); }

}  // namespace engine
