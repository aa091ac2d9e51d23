#pragma once

#include "engine/ui/Rect.h"
#include "game/Prelude.h"

namespace engine {
struct Touch;
}

namespace game {

/// Two sticks that float to where a finger lands: on the left half of the screen one that walks, on the right
/// half one that looks. It goes on an object whose `TouchArea` takes the fingers, over the whole screen.
class JoysticksControlPanel : public Component {
public:
    static void Describe(Type<JoysticksControlPanel>& type);

    Vec2 inputMoveVector{0};  ///< x to the right, y forward; at most 1 long.
    Vec2 inputLookVector{0};  ///< Pixels from where the finger is to where it landed.

private:
    void OnCreate() override;
    void OnFrame() override;
    /// As when the fingers lift: they are no longer seen.
    void OnDisable() override;

    void SetTargetFrameRate();
    void SetJoysticksSize();

    void PointerDown(const Touch& touch);
    void Drag(const Touch& touch);
    void PointerUp(const Touch& touch) { LetGo(PointerOf(touch)); }
    void LetGo(int pointerId);
    /// Moves the stick towards the finger, but not beyond the ring, and returns where it is on the ring.
    Vec2 DragStick(const Rect& joystick, Rect& stick, Vec2 pixel);

    /// The finger's identifier + 1, so that the finger 0 is a pointer too.
    static int PointerOf(const Touch& touch);

    Ref<Rect> leftJoystick;
    Ref<Rect> leftStick;
    Ref<Rect> rightJoystick;
    Ref<Rect> rightStick;
    std::int32_t leftPointerId = 0;  ///< 0 while no finger walks.
    std::int32_t rightPointerId = 0;
    Vec2 rightPressPosition{0};
};

}  // namespace game
