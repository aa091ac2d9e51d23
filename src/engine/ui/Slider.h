#pragma once

#include "engine/ui/Control.h"
#include "engine/ui/Rect.h"
#include "engine/world/Event.h"

namespace engine {

/// A number that follows a finger from left to right. Every change fires `onChange` with the new number at
/// once, whoever made it and whether the slider is shown or not.
class Slider : public Control {
public:
    static void Describe(Type<Slider>& type);
    void Validate() const override;

    float Number() const { return value; }
    /// Keeps it within the slider's range.
    void SetNumber(float number);

private:
    void OnCreate() override { ShowState(); }
    void OnPress(Vec2 pixel) override;
    void OnDrag(const Touch& touch) override { OnPress(touch.position); }
    bool KeepsDrags() const override { return true; }
    void ShowState() const;

    float value = 0.0F;
    float minimum = 0.0F;
    float maximum = 1.0F;
    /// Is stretched from its parent's left edge to the value. That parent is the track; what is anchored to
    /// the bar's right edge is the handle.
    Ref<Rect> bar;
    Event onChange;
};

}  // namespace engine
