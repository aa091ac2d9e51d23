/*
 * Turns a finger's landings, moves and lifts into events on the world's Touches, and builds the
 * timed gestures Press and Drag from them. Only those two run frames, so several fingers can be
 * set before one frame.
 */
#include "playtest/Fingers.h"

#include "engine/input/Touches.h"
#include "engine/ui/Inspection.h"

namespace playtest {
namespace {

constexpr float dragSeconds = 0.25F;

}  // namespace

Vec2 SpotOn(const SceneObject& control) {
    const FingerSpot spot = FindFingerSpot(control);
    if (!spot.pixel)
        throw Fault("expected to reach \"{}\", found that it {}", control.FullPath(), spot.obstacle);
    return *spot.pixel;
}

void Finger::Land(Vec2 pixel) {
    session.GetWorld().Use<Touches>().Down(id, pixel);
    position = pixel;
}

void Finger::MoveTo(Vec2 pixel) {
    session.GetWorld().Use<Touches>().Move(id, pixel);
    position = pixel;
}

void Finger::Lift() {
    // The position is cleared as it is tested, so a second Lift, such as the destructor's, sends
    // nothing.
    if (std::exchange(position, std::nullopt)) session.GetWorld().Use<Touches>().Up(id);
}

void Press(Session& session, const SceneObject& control, float seconds) {
    Finger finger(session, Finger::Role::tapping);
    finger.Land(SpotOn(control));
    session.RunFrames(std::max(1, session.FramesIn(seconds)));
    finger.Lift();
    session.RunFrames();
}

void Drag(Session& session, const SceneObject& control, Vec2 pixels) {
    const Vec2 start = SpotOn(control);
    const int frames = std::max(1, session.FramesIn(dragSeconds));
    Finger finger(session, Finger::Role::tapping);
    finger.Land(start);
    session.RunFrames();
    for (int frame = 1; frame <= frames; ++frame) {
        // Each step is measured from the start, so rounding does not add up: at 60 frames a
        // second, 150 pixels take 15 steps of 10.
        finger.MoveTo(start + pixels * static_cast<float>(frame) / static_cast<float>(frames));
        session.RunFrames();
    }
    // Resting before it lifts, so that a list is not flung on.
    session.RunFrames(frames);
    finger.Lift();
    session.RunFrames();
}

}  // namespace playtest
