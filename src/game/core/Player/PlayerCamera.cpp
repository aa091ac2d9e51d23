/*
 * Shakes the camera on request and, while `lookAtState` is set and there is a target, turns it
 * towards that target after each frame. `OnCreate` must have run first, as it sets the transform
 * both use.
 */
#include "game/core/Player/PlayerCamera.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"

namespace game {
namespace {

constexpr float shakeRandomness = 80.0F;
constexpr float turnRate = 1.5F;

}  // namespace

void PlayerCamera::Describe(Type<PlayerCamera>& type) {
    type.FIELD(shakeDuration).FIELD(shakeStrength).FIELD(shakeVibration).FIELD(lookAtState).FIELD(target);
    type.FIELD(playerCamera).FIELD(playerCameraTransform);
    type.OPERATION(Shake);
}

void PlayerCamera::OnCreate() {
    playerCamera = Object().Find<Camera>();
    playerCameraTransform = Object();
}

void PlayerCamera::Shake() {
    Use<Tweens>().Shake(*playerCameraTransform,
                        {shakeDuration, shakeStrength, shakeVibration, shakeRandomness});
}

void PlayerCamera::OnAfterFrame() {
    if (!lookAtState || !target) return;
    SceneObject& view = *playerCameraTransform;
    if (const std::optional<Quat> facing = LookRotation(target->Position() - view.Position()))
        view.SetRotation(Blend(view.Rotation(), *facing, turnRate * DeltaTime()));
}

}  // namespace game
