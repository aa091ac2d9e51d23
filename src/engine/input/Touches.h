#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/base/Math.h"
#include "engine/world/Services.h"

namespace engine {

/// Something that a finger did since the last frame. Positions are pixels from the lower left.
struct Touch {
    enum class Phase : std::uint8_t { began, moved, stationary, ended, cancelled };

    int id;
    Phase phase;
    Vec2 position;
    Vec2 change{0};  ///< How far it moved; zero in every other phase.
};

/// The fingers on the screen. What a host reports shows from the next frame on.
class Touches final : public Service {
public:
    /// A finger that lands twice is cancelled in between. One that never landed cannot move or lift.
    void Down(int id, Vec2 position);
    void Move(int id, Vec2 position);
    void Up(int id);
    void CancelAll();

    /// This frame's touches, each finger's in order. Every finger that is down is listed, and a quick one
    /// more than once: a tap within one frame begins and ends.
    std::span<const Touch> All() const { return current; }

private:
    struct Finger {
        int id;
        Vec2 position;
    };

    void Lift(int id, Touch::Phase phase);
    Touch* LastQueued(int id);

    void OnFrameBegin() override;
    void OnBackground() override { CancelAll(); }

    std::vector<Finger> fingers;  ///< Down as far as the host has told.
    std::vector<Touch> queued;
    std::vector<Touch> current;
};

}  // namespace engine
