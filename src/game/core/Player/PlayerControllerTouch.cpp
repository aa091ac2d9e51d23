/*
 * Gives each tracked finger a role by where it lands and turns its motion into walking or looking.
 * `ReadTouches` stores the result in `moveVector` and `lookVector`, which `MoveAsSteered` and
 * `LookByFinger` use later in the frame if their gates are open.
 */
#include "engine/input/Touches.h"
#include "game/core/Player/PlayerController.h"

namespace game {
namespace {

constexpr float steepestPitch = 90.0F;
constexpr float lookAtSeconds = 2.0F;
constexpr float lookAtRate = 3.0F;

}  // namespace

void PlayerController::ReadTouches() {
    for (const Touch& touch : Use<Touches>().All()) {
        const bool left = touch.id == leftFingerId;
        const bool right = touch.id == rightFingerId;
        switch (touch.phase) {
            case Touch::Phase::began: TrackFinger(touch); break;
            case Touch::Phase::moved:
                // Kept while the finger rests, so holding it away from its start keeps the body
                // walking.
                if (left) moveVector = touch.position - moveTouchStartPosition;
                if (right) lookVector = touch.change * lookSpeed * DeltaTime();
                break;
            case Touch::Phase::stationary:
                // Without this a resting finger would go on turning the view by its last change.
                if (right) lookVector = Vec2(0);
                break;
            case Touch::Phase::ended:
            case Touch::Phase::cancelled:
                if (left) leftFingerId = noFinger;
                if (right) rightFingerId = noFinger;
                break;
        }
    }
}

// A new finger starts from rest, not from where the last one left off.
void PlayerController::TrackFinger(const Touch& touch) {
    // The side counts only on landing, so a finger may cross the middle and keep its role. A
    // second finger on a taken half is ignored.
    if (touch.position.x < halfScreenWidth && leftFingerId == noFinger) {
        leftFingerId = touch.id;
        moveTouchStartPosition = touch.position;
        moveVector = Vec2(0);
    } else if (touch.position.x > halfScreenWidth && rightFingerId == noFinger) {
        rightFingerId = touch.id;
        lookVector = Vec2(0);
    }
}

void PlayerController::LookByFinger() {
    // A drag with positive y looks up. From 85 degrees, a `lookVector.y` of -10 would give 95 and
    // is held at 90.
    playerCameraAngle = std::clamp(playerCameraAngle - lookVector.y, -steepestPitch, steepestPitch);
    playerCameraTransform->SetLocalEuler({playerCameraAngle, 0, 0});
    if (lookVector.x != 0)
        Object().SetLocalRotation(Object().LocalRotation() * FromEuler({0, lookVector.x, 0}));
}

void PlayerController::LookAtActive() {
    lookAtState = true;
    // The method is named by a string, so renaming it means changing this too.
    CallLater("LookAtNotActive", lookAtSeconds);
}

void PlayerController::TurnToTarget() {
    const std::optional<Quat> facing = LookRotation(targetTransform->Position() - Object().Position());
    if (!facing) return;
    const Quat turned = Blend(Object().Rotation(), *facing, lookAtRate * DeltaTime());
    // Keeps only the turn about the vertical axis, so a target above or below doesn't tilt the
    // body.
    Object().SetRotation(Quat(turned.w, 0, turned.y, 0));
}

}  // namespace game
