#include "playtest/Pilot.h"

#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Inspection.h"
#include "engine/world/Screen.h"
#include "game/core/Player/PlayerController.h"

namespace playtest {
namespace {

using game::PlayerController;

constexpr float aimTolerance = 0.2F;   // degrees
constexpr float aimPatience = 6.0F;    // seconds
constexpr float fastestTurn = 540.0F;  // degrees a second

Vec3 MiddleOf(SceneObject& object) {
    for (const Collider* collider : object.FindAllInTree<Collider>()) {
        if (collider->IsLive()) return collider->WorldBounds().Center();
    }
    return object.Position();
}

}  // namespace

void Pilot::Aim(SceneObject& target) {
    const Ref<SceneObject> followed = target;
    if (!PlayerController::instance) throw Fault("expected a player, found none");
    for (int frames = session.FramesIn(aimPatience); followed; --frames) {
        const Vec2 turn = TurnTo(MiddleOf(target));
        if (glm::length(turn) < aimTolerance) break;
        if (frames == 0)
            throw Fault("expected to face it, found the view {:.1f} degrees off", glm::length(turn));
        Look(turn);
        session.RunFrames();
    }
    lookFinger.Lift();
    session.RunFrames();
}

Vec2 Pilot::TurnTo(Vec3 point) const {
    const PlayerController& player = *PlayerController::instance;
    const SceneObject& eye = *player.playerCameraTransform;
    const Vec3 wanted = ToEuler(LookRotation(point - eye.Position()).value_or(eye.Rotation()));
    return {std::remainder(wanted.y - player.Object().Euler().y, 360.0F), eye.Euler().x - wanted.x};
}

void Pilot::Look(Vec2 degrees) {
    const PlayerController& player = *PlayerController::instance;
    if (!lookFinger.Position()) {
        if (const std::optional<Vec2> spot = FreeSpot(true)) lookFinger.Land(*spot);
        return;
    }
    const float mostDegrees = fastestTurn * session.FrameSeconds();
    const Vec2 pixels =
        glm::clamp(degrees, -mostDegrees, mostDegrees) / (player.lookSpeed * session.FrameSeconds());
    const Vec2 next =
        glm::clamp(*lookFinger.Position() + pixels, Vec2(0), session.GetWorld().Use<Screen>().Size());
    // At the screen's edge, or after a window has taken the touch area from under it, it must land anew.
    const bool spent =
        !player.rightFingerState || glm::distance(next, *lookFinger.Position()) < glm::length(pixels) / 8;
    spent ? lookFinger.Lift() : lookFinger.MoveTo(next);
}

std::optional<Vec2> Pilot::FreeSpot(bool right) const {
    const float middle = session.GetWorld().Use<Screen>().Size().x / 2;
    // From the bottom up: the two touch areas lie under everything else.
    for (const Control* control : ReachableControls(session.GetWorld())) {
        const bool plain = dynamic_cast<const TouchArea*>(control) && !dynamic_cast<const Button*>(control);
        const std::optional<Vec2> pixel = plain ? FindFingerSpot(control->Object()).pixel : std::nullopt;
        if (pixel && (pixel->x > middle) == right) return pixel;
    }
    return std::nullopt;
}

}  // namespace playtest
