#pragma once

#include "playtest/Session.h"

namespace playtest {

/// A finger that a command works. It lifts when it goes, so that a command that fails leaves none behind.
class Finger {
public:
    /// Their identifiers lie far above those that scripts use.
    enum class Role : std::uint8_t {
        tapping = 200,
        looking,
        walking,
        steeringLeft,
        steeringRight,
        accelerating,
        braking
    };

    Finger(Session& owner, Role role) : session(owner), id(static_cast<int>(role)) {}
    Finger(const Finger&) = delete;
    Finger& operator=(const Finger&) = delete;
    ~Finger() { Lift(); }

    /// None of these runs a frame.
    void Land(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    void Lift();

    /// None while it is lifted.
    std::optional<Vec2> Position() const { return position; }

private:
    Session& session;
    int id;
    std::optional<Vec2> position;
};

/// Where a finger would reach a control. This and the next two raise a `Fault` if it is hidden, covered or
/// off the screen.
Vec2 SpotOn(const SceneObject& control);

/// Holds a finger on a control, for one frame at least, and lifts it for one more.
void Press(Session& session, const SceneObject& control, float seconds = 0);

/// Lands on a control and slides by so many pixels.
void Drag(Session& session, const SceneObject& control, Vec2 pixels);

}  // namespace playtest
