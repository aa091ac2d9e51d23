/*
 * Keeps the stick's reported position, limited to the unit circle, apart from the one that readers
 * see during a frame.
 */
#include "engine/input/Gamepad.h"

namespace engine {

void Gamepad::MoveLeftStick(Vec2 position) {
    const float length = glm::length(position);
    reportedStick = length > 1.0F ? position / length : position;
}

void Gamepad::Disconnect() {
    ForgetReported();
    reportedStick = Vec2(0);
}

void Gamepad::OnFrameBegin() {
    TakeReported();
    currentStick = reportedStick;
}

}  // namespace engine
