#pragma once

#include "playtest/Fingers.h"

namespace playtest {

/// Works the player's body as a player does: it reads where things are, and answers only with fingers.
class Pilot {
public:
    explicit Pilot(Session& owner) : session(owner), lookFinger(owner, Finger::Role::looking) {}

    /// Turns the view onto the middle of `target`. Raises a `Fault` if the view does not get there.
    void Aim(SceneObject& target);

private:
    /// Degrees to the right and upwards from the view to `point`.
    Vec2 TurnTo(Vec3 point) const;

    /// Moves the looking finger for the coming frame.
    void Look(Vec2 degrees);

    /// A place on that half of the screen where a finger lands on no button.
    std::optional<Vec2> FreeSpot(bool right) const;

    Session& session;
    Finger lookFinger;
};

}  // namespace playtest
