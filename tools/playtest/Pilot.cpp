/*
 * Plays through two fingers, one turning the view and one pushing the walking stick. HeadFor
 * checks for progress, picks the next corner of a path and pushes towards it, while LookAt turns
 * an angle into a slide in pixels. A finger that is up only lands in one call and starts to move
 * in the next, so callers repeat these calls frame by frame. Stand forgets the path and the
 * progress made, and Rest ends the use of both fingers.
 */
#include "playtest/Pilot.h"

#include <algorithm>
#include <cmath>

#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"
#include "engine/world/Screen.h"

namespace playtest {
namespace {

constexpr float aimTolerance = 0.2F;   // degrees
constexpr float aimPatience = 6.0F;    // seconds
constexpr float fastestTurn = 540.0F;  // degrees a second

constexpr float stickReach = 50.0F;   // pixels
constexpr float pathLifetime = 0.5F;  // seconds
constexpr float cornerRadius = 0.25F;

// It has got somewhere once it is this far from everywhere that it has been.
constexpr float progressDistance = 0.5F;
constexpr float sidestepAfter = 1.0F;  // seconds
constexpr float stuckAfter = 5.0F;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

}  // namespace

// The path starts out expired, so the first HeadFor searches at once.
Pilot::Pilot(Session& owner)
    : session(owner),
      lookFinger(owner, Finger::Role::looking),
      moveFinger(owner, Finger::Role::walking),
      pathAge(pathLifetime) {}

const game::PlayerController& Pilot::Player() {
    const game::PlayerController* player = game::PlayerController::instance.Get();
    if (!player || player->deathState)
        throw Fault("expected a living player, found {}", player ? "a dead one" : "none");
    return *player;
}

float Pilot::LookAt(Vec3 point) {
    const SceneObject& eye = *Player().playerCameraTransform;
    const Vec3 wanted = ToEuler(LookRotation(point - eye.Position()).value_or(eye.Rotation()));
    // The remainder takes the short way round: from 350 degrees to 10 is a turn of 20, not of
    // -340.
    const Vec2 degrees{std::remainder(wanted.y - Player().Object().Euler().y, 360.0F),
                       eye.Euler().x - wanted.x};

    if (const std::optional<Vec2> from = lookFinger.Position()) {
        const float most = fastestTurn * session.FrameSeconds();
        // This inverts a turn of `lookSpeed` times the frame's seconds for each pixel. At 60
        // frames a second a turn is cut to 9 degrees, which at a `lookSpeed` of 10 is a slide of
        // 54 pixels.
        const Vec2 pixels = glm::clamp(degrees, -most, most) / (Player().lookSpeed * session.FrameSeconds());
        const Vec2 to = glm::clamp(*from + pixels, Vec2(0), session.GetWorld().Use<Screen>().Size());
        // At the screen's edge, or after a window has taken the touch area from under it, it must land anew.
        const bool spent = !Player().rightFingerState || glm::distance(to, *from) < glm::length(pixels) / 8;
        spent ? lookFinger.Lift() : lookFinger.MoveTo(to);
    } else {
        LandFreely(lookFinger, true);
    }
    // This is the error before the slide just made, which shows only after the caller has run the
    // frame.
    return glm::length(degrees);
}

Vec3 Pilot::HeadFor(Vec3 destination) {
    WatchProgress();
    const Vec3 corner = NextCorner(destination);
    const Vec3 ahead = Direction(Level(corner - Position()));
    // Round what the mesh does not know of, such as a sleeping zombie: to one side, then to the other.
    const float side = secondsStuck < sidestepAfter ? 0.0F : secondsStuck < stuckAfter / 2 ? 2.0F : -2.0F;
    // Two parts sideways to one ahead is a course about 63 degrees off the path. It is tried to
    // one side from 1 to 2.5 seconds without progress, then to the other until 5.
    Push(ahead + glm::cross(axis::up, ahead) * side);
    return corner;
}

Vec3 Pilot::NextCorner(Vec3 destination) {
    pathAge += session.FrameSeconds();
    // Between searches a changed destination is followed only once the old corners run out, so the
    // path may lag a moving target by up to half a second.
    if (pathAge >= pathLifetime) {
        pathAge = 0;
        corners = session.GetWorld().Use<Navigation>().FindPath(Position(), destination);
        // Reversed, the next corner is at the back, where it is cheap to drop. The path's first
        // point is dropped at once.
        std::ranges::reverse(corners);
        if (!corners.empty()) corners.pop_back();
    }
    while (!corners.empty() && glm::length(Level(corners.back() - Position())) < cornerRadius)
        corners.pop_back();
    return corners.empty() ? destination : corners.back();
}

void Pilot::WatchProgress() {
    secondsStuck += session.FrameSeconds();
    const auto here = [](Vec3 milestone) { return glm::distance(milestone, Position()) < progressDistance; };
    // Pacing between places already visited adds no milestone and leaves the timer running. An
    // empty list always takes the present place, so the first call starts from zero.
    if (std::ranges::none_of(milestones, here)) {
        milestones.push_back(Position());
        secondsStuck = 0;
    }
    if (secondsStuck > stuckAfter)
        throw Fault("expected to get there, found the player stuck at {}", ToText(Position()));
}

void Pilot::Push(Vec3 direction) {
    if (!moveFinger.Position()) {
        LandFreely(moveFinger, false);
        // The stick is measured from where the finger landed, so this must be kept until it lifts.
        stickCenter = moveFinger.Position().value_or(Vec2(0));
    } else if (!Player().leftFingerState) {
        moveFinger.Lift();
    } else {
        const SceneObject& body = Player().Object();
        // The stick works relative to the body, so the world direction is split along the body's
        // right and forward. Only its direction counts, as the reach is fixed.
        const Vec2 stick{glm::dot(direction, body.Right()), glm::dot(direction, body.Forward())};
        moveFinger.MoveTo(stickCenter + Direction(stick) * stickReach);
    }
}

void Pilot::Stand() {
    moveFinger.Lift();
    pathAge = pathLifetime;
    milestones.clear();
    secondsStuck = 0;
}

void Pilot::Rest() {
    Stand();
    lookFinger.Lift();
    session.RunFrames();
}

void Pilot::LandFreely(Finger& finger, bool right) {
    const float middle = session.GetWorld().Use<Screen>().Size().x / 2;
    // From the bottom up: the two touch areas lie under everything else.
    for (const Control* control : ReachableControls(session.GetWorld())) {
        const bool plain = dynamic_cast<const TouchArea*>(control) && !dynamic_cast<const Button*>(control);
        const std::optional<Vec2> pixel = plain ? FindFingerSpot(control->Object()).pixel : std::nullopt;
        // If no area qualifies the finger stays up, and the next call tries again.
        if (pixel && (pixel->x > middle) == right) return finger.Land(*pixel);
    }
}

Vec3 MiddleOf(SceneObject& object) {
    for (const Collider* collider : object.FindAllInTree<Collider>()) {
        if (collider->IsLive()) return collider->WorldBounds().Center();
    }
    return object.Position();
}

void Aim(Session& session, SceneObject& target) {
    // The target may go while frames run; the loop then ends without a Fault.
    const Ref<SceneObject> followed = target;
    Pilot pilot(session);
    for (int frames = session.FramesIn(aimPatience); followed; --frames) {
        const float off = pilot.LookAt(MiddleOf(*followed));
        if (off < aimTolerance) break;
        if (frames == 0) throw Fault("expected to face it, found the view {:.1f} degrees off", off);
        session.RunFrames();
    }
    pilot.Rest();
}

}  // namespace playtest
