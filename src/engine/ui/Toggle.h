#pragma once

#include "engine/ui/Control.h"
#include "engine/world/Event.h"

namespace engine {

/// A switch that a tap flips. Every change fires `onChange` with the new state at once, whoever made it and
/// whether the toggle is shown or not.
class Toggle : public Control {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetOn(bool on);

private:
    void OnCreate() override { ShowState(); }
    void OnRelease(bool tapped) override;
    void ShowState() const;

    bool isOn = false;
    Ref<SceneObject> mark;  ///< If given, it is shown while the toggle is on.
    Event onChange;
};

}  // namespace engine
