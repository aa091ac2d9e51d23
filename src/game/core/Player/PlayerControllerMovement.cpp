/*
 * Moves the body and keeps the flags that say how. `ApplyGravity` probes the ground and the roof,
 * and `Jump` and `Squat` rely on what it last found. `MoveAsSteered` adds the stick, the glide and
 * the push, while `RunOrWalk` spends or refills the stamina and sets the speed that the stick uses
 * next. Apart from the glide, which sets the position directly, these movements go through
 * `MoveAt`, which turns metres per second into this frame's distance.
 */
#include "engine/animation/Tweens.h"
#include "engine/physics/Physics.h"
#include "game/core/Player/PlayerController.h"

namespace game {
namespace {

// Metres per second.
constexpr float walkSpeed = 3.5F;
constexpr float runSpeed = 6.0F;
constexpr float pushSpeed = 5.0F;

constexpr float pushSeconds = 0.25F;
constexpr float silentFallSeconds = 0.5F;
/// The share of the way that a glide covers in each frame.
constexpr float glideShare = 0.1F;

/// Heights in metres, from the body's origin. The feet stay where they are.
struct Posture {
    float height;
    float center;
    float eyes;
};
constexpr Posture standing{.height = 1.6F, .center = 0.0F, .eyes = 0.9F};
constexpr Posture crouching{.height = 1.0F, .center = -0.3F, .eyes = 0.3F};
constexpr float postureSeconds = 0.3F;

constexpr Vec3 deadGaze{-90, 0, 0};
constexpr Vec3 deadEyes{0, 0, -0.2F};

Vec3 AtHeight(Vec3 point, float y) { return {point.x, y, point.z}; }

}  // namespace

void PlayerController::MoveState(bool state) {
    if (!state) walkState = runState = false;
    moveState = true;
}

void PlayerController::RunStart() {
    if (leftFingerState || squatState) return;
    runState = true;
    // Shuts out the stick, the glide and the push during the run. `MoveState` opens them again, as
    // does `RunOrWalk` when the stamina runs out.
    moveState = false;
}

void PlayerController::Jump() {
    if (!isGroundedState || squatState) return;
    // The take-off speed that just reaches `jumpHeight` is the root of 2gh: with 1.4 m and -24 it
    // is about 8.2 m/s. `gravityForce` must be negative, or the root has no real value.
    gravityVector.y = std::sqrt(jumpHeight * -2 * gravityForce);
    PlayJumpStartSound();
}

void PlayerController::Squat() {
    if (!isGroundedState || runState) return;
    PlayFootSound(footstepJumpStartClips, jumpVariants);
    if (squatState && isSquattedState) return;

    squatState = !squatState;
    // Starts from the present values and not from the opposite posture, so a change made halfway,
    // say at a height of 1.3, goes on from there without a jump.
    const Posture from{characterController->Height(), characterController->Center().y,
                       playerCameraTransform->LocalPosition().y};
    const Posture to = squatState ? crouching : standing;
    Use<Tweens>().Start(*this, {.name = "posture", .seconds = postureSeconds}, [this, from, to](float done) {
        CharacterController& body = *characterController;
        SceneObject& camera = *playerCameraTransform;
        body.SetHeight(std::lerp(from.height, to.height, done));
        body.SetCenter(AtHeight(body.Center(), std::lerp(from.center, to.center, done)));
        camera.SetLocalPosition(AtHeight(camera.LocalPosition(), std::lerp(from.eyes, to.eyes, done)));
    });
}

Routine PlayerController::MoveFrom() {
    // If a second push starts 0.1 s after the first, the first wakes at 0.25 s, finds `pushes` at
    // 2 instead of its own 1 and leaves the flag alone. The second clears it at about 0.35 s.
    const int push = ++pushes;
    moveFromState = true;
    co_await Seconds{pushSeconds};
    if (push == pushes) moveFromState = false;
}

void PlayerController::ApplyGravity() {
    auto& physics = Use<Physics>();
    isSquattedState = physics.OverlapsCapsule(roofCheckerStart->Position(), roofCheckerEnd->Position(),
                                              roofCheckerRadius, roofLayers);
    isGroundedState = physics.OverlapsSphere(groundChecker->Position(), groundCheckerRadius, groundLayers);

    // Just after a jump the sphere can still touch the ground. Testing for a downward speed keeps
    // that contact from cancelling the jump.
    if (isGroundedState && gravityVector.y < 0) {
        fallTime = 0;
        gravityVector.y = -groundingSpeed;
        // The exchange clears the flag as it reads it, so one landing sounds once.
        if (std::exchange(fallState, false)) PlayFootSound(footstepJumpEndClips, jumpVariants);
    } else {
        fallTime += DeltaTime();
        if (fallTime > silentFallSeconds) fallState = true;
    }
    // Added after the reset, so a standing body keeps pressing on the ground: with a frame of 0.02
    // s its speed is -1 - 0.48 = -1.48.
    gravityVector.y += gravityForce * DeltaTime();
    MoveAt(Object().Up() * gravityVector.y);
}

void PlayerController::MoveAsSteered() {
    SceneObject& body = Object();
    if (leftFingerState && leftFingerId != noFinger) {
        const Vec2 stick = Direction(moveVector);
        MoveAt((body.Forward() * stick.y + body.Right() * stick.x) * moveSpeed);
    }
    // The glide takes a share per frame, not per second, so without the time test it would go on
    // while time stands still. From 1 m away, 0.9 m and then 0.81 m remain.
    if (moveToState && targetTransform && DeltaTime() > 0)
        body.SetPosition(glm::mix(body.Position(), targetTransform->Position(), glideShare));
    if (moveFromState) MoveAt(targetDirection * pushSpeed);
}

void PlayerController::RunOrWalk() {
    if (runState) {
        if (runTime > 0) {
            runTime -= DeltaTime();
        } else {
            moveState = walkState = true;
            runState = false;
        }
        moveSpeed = runSpeed;
        MoveAt(Object().Forward() * moveSpeed);
        // The frame that finds the stamina empty has just cleared `runState` and falls through, so
        // the refill and the automatic walk start at once.
        if (runState) return;
    }
    runTime = runTime < fullStamina ? runTime + DeltaTime() : fullStamina;
    moveSpeed = walkSpeed;
    if (walkState) MoveAt(Object().Forward() * moveSpeed);
}

void PlayerController::MoveAt(Vec3 velocity) { characterController->Move(velocity * DeltaTime()); }

void PlayerController::SinkCamera() {
    SceneObject& camera = *playerCameraTransform;
    // The cap keeps a frame longer than a second from blending past the dead pose.
    const float share = std::min(DeltaTime(), 1.0F);
    camera.SetLocalRotation(Blend(camera.LocalRotation(), FromEuler(deadGaze), share));
    camera.SetLocalPosition(glm::mix(camera.LocalPosition(), deadEyes, share));
}

}  // namespace game
