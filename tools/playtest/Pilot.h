#pragma once

#include <vector>

#include "game/core/Player/PlayerController.h"
#include "playtest/Fingers.h"

namespace playtest {

/// The two thumbs of a player. It reads where things are, and answers only with fingers.
/// Each of its moves is for the coming frame, which the caller runs.
class Pilot {
public:
    explicit Pilot(Session& owner);

    /// Raises a `Fault` if there is no player, or a dead one.
    static const game::PlayerController& Player();
    static Vec3 Position() { return Player().Object().Position(); }
    static Vec3 Eye() { return Player().playerCameraTransform->Position(); }

    /// Returns how many degrees the view is still off.
    float LookAt(Vec3 point);

    /// Steers along a found path, and straight on from its end. Returns the point that it is heading for.
    /// Raises a `Fault` when it has got nowhere for some seconds.
    Vec3 HeadFor(Vec3 destination);
    void Stand();

    /// Lifts both thumbs, and runs the frame in which the game sees that.
    void Rest();

private:
    void Push(Vec3 direction);
    Vec3 NextCorner(Vec3 destination);
    void WatchProgress();

    /// Lands on that half of the screen, clear of the buttons.
    void LandFreely(Finger& finger, bool right);

    Session& session;
    Finger lookFinger;
    Finger moveFinger;
    Vec2 stickCenter{0};
    std::vector<Vec3> corners;  ///< Those still ahead, the next one last.
    float pathAge;
    std::vector<Vec3> milestones;
    float secondsStuck = 0;
};

/// The middle of its collider, or else its origin.
Vec3 MiddleOf(SceneObject& object);

/// Turns the view onto `target`. Raises a `Fault` if the view does not get there.
void Aim(Session& session, SceneObject& target);

}  // namespace playtest
