#pragma once

#include <array>

#include "engine/base/Math.h"
#include "engine/input/Presses.h"
#include "engine/world/Services.h"

namespace engine {

/// A game controller: its buttons by where they sit, whatever is printed on them, and its left stick. What a
/// host reports shows from the next frame on.
class Gamepad final : public Service, public Presses {
public:
    static constexpr std::array<std::string_view, 8> buttonNames{
        "South", "East", "West", "North", "Left Shoulder", "Right Shoulder", "Start", "Back"};

    /// Right and up are positive; it lies within the unit circle.
    Vec2 LeftStick() const { return currentStick; }
    void MoveLeftStick(Vec2 position);

    /// Its buttons are let go and its stick is centred.
    void Disconnect();

private:
    void OnFrameBegin() override;
    void OnBackground() override { Disconnect(); }

    Vec2 reportedStick{0};
    Vec2 currentStick{0};
};

}  // namespace engine
