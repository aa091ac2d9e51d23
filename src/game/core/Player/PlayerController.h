#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TriggerListener.h"
#include "engine/ui/Image.h"
#include "game/Prelude.h"
#include "game/core/Player/Surface.h"

namespace engine {
struct Touch;
}

namespace game {

class Shop;

/// The first-person body. A finger on the left half of the screen walks it and one on the right half turns
/// it; buttons make it run, jump and crouch. Windows, tutorials and cutscenes steer it through its flags.
class PlayerController : public Component, public TriggerListener {
public:
    static inline Ref<PlayerController> instance;
    static void Describe(Type<PlayerController>& type);

    /// False ends a run or an automatic walk, but leaves the stick usable: to freeze the body, also clear
    /// `lookState` and the finger gates, or stop time.
    void MoveState(bool state);
    void RunStart();
    void RunEnd() { MoveState(false); }
    void Jump();
    /// Crouches, or stands up if there is room.
    void Squat();
    /// Pushes the body along `targetDirection` for a moment, in place of any earlier push.
    Routine MoveFrom();

    void LookState(bool state) { lookState = state; }
    void LockCameraRotation() { LookState(false); }
    void UnlockCameraRotation() { LookState(true); }
    /// A touch screen has no cursor to free or to lock.
    void ShowCursor() { LookState(false); }
    void HideCursor() { LookState(true); }
    /// Turns the body towards `targetTransform` for two seconds.
    void LookAtActive();
    void LookAtNotActive() { lookAtState = false; }

    void LeftFingerState(bool state) { leftFingerState = state; }
    void RightFingerState(bool state) { rightFingerState = state; }

    /// Armour takes the whole of a hit while any is left.
    void GetDamage(int amountDamage);
    /// The caller restores the health.
    void Revive();

    void NullSurface() { surface = nullptr; }
    void PlayLetterSound() { letterSound->Play(); }

    Ref<CharacterController> characterController;
    bool noDamageState = false;
    bool moveState = false;  ///< Allows the stick, the glide and the push.
    bool lookState = false;
    bool walkState = false;  ///< Walks ahead by itself, as when a run has used up the stamina.
    bool runState = false;
    bool moveToState = false;  ///< Glides to `targetTransform`, through whatever is in the way.
    bool moveFromState = false;
    bool lookAtState = false;
    bool deathState = false;
    bool leftFingerState = false;   ///< The finger on the left half may walk.
    bool rightFingerState = false;  ///< The finger on the right half may look.
    bool computerControl = false;
    float lookSpeed = 10.0F;
    Ref<SceneObject> playerCameraTransform;
    Ref<SceneObject> targetTransform;
    Ref<ClipPlayer> inventoryAnimation;  ///< Lowers and raises the hands.

private:
    static constexpr int noFinger = -1;
    static constexpr float fullStamina = 10.0F;  // seconds
    static constexpr float walkStepSeconds = 0.5F;
    static constexpr float runStepSeconds = 0.3F;
    /// Metres per second, downwards, while it stands.
    static constexpr float groundingSpeed = 1.0F;

    // Random picks are made among this many clips.
    static constexpr int stepVariants = 9;
    static constexpr int jumpVariants = 5;
    static constexpr int hurtVariants = 8;
    static constexpr int deathVariants = 3;

    void Validate() const override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnAfterFrame() override;

    // PlayerControllerTouch.cpp
    void ReadTouches();
    void TrackFinger(const Touch& touch);
    void LookByFinger();
    void TurnToTarget();

    // PlayerControllerMovement.cpp
    void ApplyGravity();
    void MoveAsSteered();
    void RunOrWalk();
    void MoveAt(Vec3 velocity);
    void SinkCamera();

    // PlayerControllerTriggers.cpp: a volume's tag says what entering it does.
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void EnterDroskVolume(SceneObject& volume);
    void StopToUse(SceneObject& interactable);

    // PlayerControllerHealth.cpp
    void Death();
    void PlayGetDamageSound();
    void PlayDeathSound();

    // PlayerControllerSounds.cpp
    NameMap<float> MixerParameters() const;
    void Breathe();
    void CheckFloor();
    void SoundFootsteps();
    void PlayJumpStartSound();
    void PlayFootSound(const SoundList& clips, int variants);

    Vec3 savedPosition{0};
    bool checkpoint = false;

    bool squatState = false;
    bool isSquattedState = false;  ///< There is no room to stand up.
    bool isGroundedState = false;
    bool fallState = false;  ///< In the air for long enough to land with a sound.
    float fallTime = 0.0F;
    float moveSpeed = 3.6F;
    float runTime = fullStamina;
    float footstepWalkSpeed = walkStepSeconds;  ///< Seconds until the next step.
    float footstepRunSpeed = runStepSeconds;
    float jumpHeight = 1.4F;
    float gravityForce = -24.0F;
    Vec2 gravityVector{0};  ///< y is the vertical speed.
    Vec3 targetDirection{0};
    int pushes = 0;  ///< Only the latest `MoveFrom` ends the push.

    Ref<SceneObject> groundChecker;
    float groundCheckerRadius = 0.2F;
    LayerMask groundLayers;
    Ref<Surface> surface;
    Ref<SceneObject> roofCheckerStart;
    Ref<SceneObject> roofCheckerEnd;
    float roofCheckerRadius = 0.2F;
    LayerMask roofLayers;

    float playerCameraAngle = 0.0F;  ///< Degrees; down is positive.
    int leftFingerId = noFinger;
    int rightFingerId = noFinger;
    float halfScreenWidth = 0.0F;
    Vec2 moveTouchStartPosition{0};  ///< The stick's centre is wherever its finger landed.
    Vec2 moveVector{0};              ///< Pixels from there.
    Vec2 lookVector{0};              ///< Degrees to turn in this frame.

    Ref<Animator> UIAnimator;
    Ref<SceneObject> HUDCanvas;
    Ref<Image> runButton;
    Ref<SceneObject> deathWindow;
    Ref<Shop> shop;
    List<Ref<SceneObject>> gameObjects;  ///< What the level's trigger volumes act on.
    List<Ref<SceneObject>> enemies;

    SoundList footstepCementWalkClips;
    SoundList footstepCementRunClips;
    SoundList footstepSnowWalkClips;
    SoundList footstepSnowRunClips;
    SoundList footstepJumpStartClips;
    SoundList footstepJumpEndClips;
    Ref<AudioSource> footstepSound;
    SoundList voiceJumpClips;
    Ref<AudioSource> voiceJumpSound;
    SoundList voiceGetDamageClips;
    Ref<AudioSource> voiceGetDamageSound;
    SoundList voiceDeathClips;
    Ref<AudioSource> voiceDeathSound;
    Ref<SceneObject> voiceBreathSounds;
    Ref<AudioSource> voiceBreath1Sound;
    Ref<AudioSource> voiceBreath2Sound;
    Ref<AudioSource> voiceBreath3Sound;
    Ref<AudioSource> letterSound;
};

}  // namespace game
