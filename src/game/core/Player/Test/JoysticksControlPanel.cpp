/*
 * Turns touches into a walking vector and a looking vector for other components to read. `OnFrame`
 * passes each touch by its phase to `PointerDown`, `Drag` or `PointerUp`. A finger that lands
 * claims its half of the screen by storing its pointer there, and only that finger drives the side
 * until `LetGo` frees it. The left stick follows the finger within its ring, while the right one
 * is shown but stays put, as looking is measured in plain pixels from the landing point.
 */
#include "game/core/Player/Test/JoysticksControlPanel.h"

#include "engine/base/Log.h"
#include "engine/input/Touches.h"
#include "engine/platform/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Grips.h"
#include "engine/world/Reflect.h"
#include "engine/world/Screen.h"

namespace game {
namespace {

constexpr int targetFrameRate = 120;
constexpr float joystickShare = 2.5F;  ///< Of the screen's height.
constexpr float stickShare = 3.0F;     ///< Of the joystick's width.

}  // namespace

void JoysticksControlPanel::Describe(Type<JoysticksControlPanel>& type) {
    type.FIELD(inputMoveVector).FIELD(inputLookVector);
    type.FIELD(leftJoystick).FIELD(leftStick).FIELD(rightJoystick).FIELD(rightStick);
    type.FIELD(leftPointerId).FIELD(rightPointerId).FIELD(rightPressPosition);
}

void JoysticksControlPanel::OnCreate() {
    SetTargetFrameRate();
    SetJoysticksSize();
}

void JoysticksControlPanel::SetTargetFrameRate() { Use<Application>().targetFrameRate = targetFrameRate; }

// Sizes are in canvas units, which stand for the same share of the screen's height on every screen.
void JoysticksControlPanel::SetJoysticksSize() {
    // On a canvas 1000 units high the ring is 400 wide and the stick about 133.
    const float joystick = Canvas::height / joystickShare;
    for (Rect* ring : {leftJoystick.Get(), rightJoystick.Get()}) ring->size = Vec2(joystick);
    for (Rect* stick : {leftStick.Get(), rightStick.Get()}) stick->size = Vec2(joystick / stickShare);
}

int JoysticksControlPanel::PointerOf(const Touch& touch) { return touch.id + 1; }

void JoysticksControlPanel::OnFrame() {
    for (const Touch& touch : Use<Touches>().All()) {
        switch (touch.phase) {
            case Touch::Phase::began:
                // Only a finger that this panel holds, and not one on a control above it.
                if (LandingAt(GetWorld(), touch.position).object == &Object()) PointerDown(touch);
                break;
            case Touch::Phase::moved: Drag(touch); break;
            // The vectors keep their values, so a finger held still goes on walking or looking.
            case Touch::Phase::stationary: break;
            case Touch::Phase::ended:
            // A cancelled touch must free its side as well, or no later finger could claim it.
            case Touch::Phase::cancelled: PointerUp(touch); break;
        }
    }
}

void JoysticksControlPanel::PointerDown(const Touch& touch) {
    const float half = static_cast<float>(Use<Screen>().width) / 2.0F;
    // A second finger on a half already held is ignored. On a screen 1920 wide, x = 959 is left,
    // 961 is right and exactly 960 claims neither.
    if (leftPointerId == 0 && touch.position.x < half) {
        leftPointerId = PointerOf(touch);
        leftJoystick->MoveOnScreen(touch.position);
        leftStick->Object().SetActive(true);
        inputMoveVector = Vec2(0);
    }
    if (rightPointerId == 0 && touch.position.x > half) {
        rightPointerId = PointerOf(touch);
        rightJoystick->MoveOnScreen(touch.position);
        rightStick->Object().SetActive(true);
        // Must be stored at landing, since `Drag` measures every later position from it.
        rightPressPosition = touch.position;
        inputLookVector = Vec2(0);
    }
}

void JoysticksControlPanel::Drag(const Touch& touch) {
    if (PointerOf(touch) == leftPointerId)
        inputMoveVector = DragStick(*leftJoystick, *leftStick, touch.position);
    // A finger that landed at (1500, 500) and is now at (1450, 520) gives (50, -20).
    if (PointerOf(touch) == rightPointerId) inputLookVector = rightPressPosition - touch.position;
}

void JoysticksControlPanel::OnDisable() {
    LetGo(leftPointerId);
    LetGo(rightPointerId);
}

// The pointer is taken by value: a reference to `leftPointerId` would become 0 in the first branch
// and then match a free right side in the second.
void JoysticksControlPanel::LetGo(int pointerId) {
    // 0 marks a free side, so it would match sides that no finger holds.
    if (pointerId == 0) return;
    const auto release = [](Rect& stick) {
        stick.at = Vec2(0);
        stick.Object().SetActive(false);
    };
    if (pointerId == leftPointerId) {
        leftPointerId = 0;
        release(*leftStick);
        inputMoveVector = Vec2(0);
    }
    if (pointerId == rightPointerId) {
        rightPointerId = 0;
        release(*rightStick);
        inputLookVector = Vec2(0);
    }
}

// In pixels, and the stick is placed in canvas units.
Vec2 JoysticksControlPanel::DragStick(const Rect& joystick, Rect& stick, Vec2 pixel) {
    const Area ring = joystick.OnScreen();
    const float radius = ring.Size().x / 2.0F;
    Vec2 offset = pixel - (ring.min + ring.max) / 2.0F;
    const bool beyond = glm::length(offset) > radius;
    // Shortens the offset to the radius and keeps its direction. With a radius of 200, a finger
    // 300 to the right gives an offset of 200 and a result of (1, 0). The length exceeds the
    // radius here, so it is not 0.
    if (beyond) offset *= radius / glm::length(offset);
    Log("{}", beyond ? 2 : 1);
    // Converts pixels to canvas units by the ratio of the two heights.
    stick.at = offset * Canvas::height / static_cast<float>(Use<Screen>().height);
    return offset / radius;
}

}  // namespace game
