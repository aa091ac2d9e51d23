#pragma once

#include <vector>

#include "engine/input/Touches.h"
#include "engine/world/Component.h"

namespace engine {

/// Takes the fingers that land in its object's rectangle, and keeps them until they lift or it is hidden.
class Control : public Component {
public:
    static void Describe(Type<Control>& type);

    bool IsHeld() const { return !fingers.empty(); }

    /// One that is not is dimmed; it still keeps fingers from what lies under it.
    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool on);

    /// What the colours of its object and of all below it are multiplied by.
    Color Tint() const;

protected:
    /// For every finger that lands.
    virtual void OnPress(Vec2 /*pixel*/) {}
    /// Only for the finger that has held it longest.
    virtual void OnDrag(const Touch& /*touch*/) {}
    /// When the last finger is gone. It was a tap if that was lifted, of its own accord, over the control.
    virtual void OnRelease(bool /*tapped*/) {}
    /// If not, a drag goes to the scroll view around it.
    virtual bool KeepsDrags() const { return false; }

    void OnDisable() override { DropFingers(); }

private:
    friend class Grips;

    bool Holds(int finger) const;
    void Take(const Touch& touch);
    void Drag(const Touch& touch);
    void LetGo(int finger, bool tapped);
    void DropFingers();

    bool interactable = true;
    Color pressedTint{1};
    std::vector<int> fingers;
};

}  // namespace engine
