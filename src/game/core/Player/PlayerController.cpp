/*
 * Runs the first-person body frame by frame and sets it up before the first one. A frame reads the
 * touches, moves the body by gravity, steering and running, and then derives the stamina display,
 * the breath and the footsteps from the result. Looking waits until after the frame and uses the
 * `lookVector` that the touches left. The steps pass nothing to each other as arguments: they
 * share fields such as `moveState`, `runTime` and `moveSpeed`, so changing their order changes
 * what each one sees.
 */
#include "game/core/Player/PlayerController.h"
#include "game/UI/Shop/Shop.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"
#include "engine/world/Screen.h"
#include "game/Singleton.h"

namespace game {

void PlayerController::Describe(Type<PlayerController>& type) {
    type.FIELD(characterController).FIELD(savedPosition).FIELD(checkpoint).FIELD(computerControl);
    type.FIELD(noDamageState)
        .FIELD(deathState)
        .FIELD(moveState)
        .FIELD(lookState)
        .FIELD(walkState)
        .FIELD(runState);
    type.FIELD(moveToState).FIELD(moveFromState).FIELD(lookAtState).FIELD(targetTransform);
    type.FIELD(targetDirection).FIELD(pushes);
    type.FIELD(squatState).FIELD(isSquattedState).FIELD(isGroundedState).FIELD(fallState).FIELD(fallTime);
    type.FIELD(moveSpeed).FIELD(runTime).FIELD(jumpHeight).FIELD(gravityForce).FIELD(gravityVector);
    type.FIELD(groundChecker).FIELD(groundCheckerRadius).FIELD(groundLayers).FIELD(surface);
    type.FIELD(roofCheckerStart).FIELD(roofCheckerEnd).FIELD(roofCheckerRadius).FIELD(roofLayers);

    type.FIELD(playerCameraTransform).FIELD(playerCameraAngle).FIELD(lookSpeed).FIELD(halfScreenWidth);
    type.FIELD(leftFingerState).FIELD(rightFingerState).FIELD(leftFingerId).FIELD(rightFingerId);
    type.FIELD(moveTouchStartPosition).FIELD(moveVector).FIELD(lookVector);

    type.FIELD(inventoryAnimation)
        .FIELD(UIAnimator)
        .FIELD(HUDCanvas)
        .FIELD(runButton)
        .FIELD(deathWindow)
        .FIELD(shop);
    type.FIELD(gameObjects).FIELD(enemies);

    type.FIELD(footstepSound).FIELD(footstepWalkSpeed).FIELD(footstepRunSpeed);
    type.FIELD(footstepCementWalkClips).FIELD(footstepCementRunClips);
    type.FIELD(footstepSnowWalkClips).FIELD(footstepSnowRunClips);
    type.FIELD(footstepJumpStartClips)
        .FIELD(footstepJumpEndClips)
        .FIELD(voiceJumpClips)
        .FIELD(voiceJumpSound);
    type.FIELD(voiceGetDamageClips).FIELD(voiceGetDamageSound).FIELD(voiceDeathClips).FIELD(voiceDeathSound);
    type.FIELD(voiceBreathSounds).FIELD(voiceBreath1Sound).FIELD(voiceBreath2Sound).FIELD(voiceBreath3Sound);
    // No field stands behind `playerAudioMixer`: `MixerParameters` builds its value from the mixer
    // when asked, so there is nothing to write back to.
    type.FIELD(letterSound).READ_ONLY(playerAudioMixer, MixerParameters);

    type.OPERATION(MoveState).OPERATION(RunStart).OPERATION(RunEnd).OPERATION(Jump).OPERATION(Squat);
    type.OPERATION(MoveFrom)
        .OPERATION(LookState)
        .OPERATION(LockCameraRotation)
        .OPERATION(UnlockCameraRotation);
    type.OPERATION(ShowCursor).OPERATION(HideCursor).OPERATION(LookAtActive).OPERATION(LookAtNotActive);
    type.OPERATION(LeftFingerState)
        .OPERATION(RightFingerState)
        .OPERATION(NullSurface)
        .OPERATION(PlayLetterSound);
    type.OPERATION(GetDamage).OPERATION(Death).OPERATION(Revive);
    type.OPERATION(PlayGetDamageSound).OPERATION(PlayDeathSound);
}

// The sound methods pick an index below a fixed count and don't look at the list's length, so a
// short list has to be refused here. With `stepVariants` at 9, a list of 8 footstep clips throws;
// one of 10 passes, but its tenth clip is not picked.
void PlayerController::Validate() const {
    if (!Object().Find<CharacterController>()) throw Fault("the player's body needs a CharacterController");
    const auto require = [](int count, std::initializer_list<const SoundList*> lists, std::string_view what) {
        for (const SoundList* clips : lists) {
            if (clips->Count() < count) throw Fault("each list of {} clips needs at least {}", what, count);
        }
    };
    require(
        stepVariants,
        {&footstepCementWalkClips, &footstepCementRunClips, &footstepSnowWalkClips, &footstepSnowRunClips},
        "footstep");
    require(jumpVariants, {&footstepJumpStartClips, &footstepJumpEndClips, &voiceJumpClips}, "jump");
    require(hurtVariants, {&voiceGetDamageClips}, "hurt");
    require(deathVariants, {&voiceDeathClips}, "death");
}

void PlayerController::OnCreate() {
    Register(*this);
    characterController = Object().Get<CharacterController>();
    computerControl = false;
    // The integer division drops a half pixel: a width of 1081 gives 540. `TrackFinger` compares
    // strictly on both sides, so a finger landing at exactly this x belongs to neither half.
    const int wholePixels = Use<Screen>().width / 2;
    halfScreenWidth = static_cast<float>(wholePixels);
}

void PlayerController::OnStart() {
    // `ApplyGravity` treats the body as standing only while the vertical speed is negative.
    // Starting from zero would count the first frame as part of a fall.
    gravityVector.y = -groundingSpeed;
    // `Death` sets this same parameter to silence, and 0 is the level that `Revive` returns to.
    Use<Mixer>().SetParameter(Mixer::masterVolume, 0);
}

// Gravity moves the body first, so that the controller's speed afterwards is that of its walk or run.
void PlayerController::OnFrame() {
    ReadTouches();
    ApplyGravity();
    // A run clears `moveState`, which shuts out the stick but not the run itself, since
    // `RunOrWalk` is called regardless. The stick uses the `moveSpeed` that the previous frame's
    // `RunOrWalk` chose.
    if (moveState) MoveAsSteered();
    RunOrWalk();
    // Stamina can step slightly past either end, as when 0.01 s is left and the frame takes 0.02
    // s, hence the clamp. A `runTime` of 4 fills 0.4 of the button.
    runButton->fill = std::clamp(runTime / fullStamina, 0.0F, 1.0F);
    Breathe();
    if (deathState) SinkCamera();
    SoundFootsteps();
}

void PlayerController::OnAfterFrame() {
    // This gate covers the turn to a target as well as the finger, so a locked view ignores
    // `lookAtState` too.
    if (!lookState) return;
    if (rightFingerState && rightFingerId != noFinger) LookByFinger();
    if (lookAtState && targetTransform) TurnToTarget();
}

}  // namespace game
