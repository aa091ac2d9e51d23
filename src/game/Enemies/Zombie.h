#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioSource.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RigidBody.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/EnemyDamageTrigger.h"
#include "game/core/Interactables/InteractableObject.h"

namespace game {

/// Sleeps until something wakes it, then chases the player and strikes. It dies as a ragdoll and dissolves.
/// Its object also has a `NavigationAgent`, an `Animator` and a `CapsuleCollider`.
class Zombie final : public Enemy, public DoorVisitor {
public:
    static void Describe(Type<Zombie>& type);

    enum class Voice : std::uint8_t { male, female };

    // clang-format off
    enum class Meshes : std::uint8_t {
        zombieBellboyMale, zombieBikerMale, zombieBioHazardSuitMale, zombieBrideFemale, zombieBusinessFemale,
        zombieBusinessmanMale, zombieBusinessShirtMale, zombieCheerleaderFemale, zombieClownMale,
        zombieCoatFemale, zombieDaughterFemale, zombieDiverMale, zombieFastfoodWorkerMale, zombieFatherMale1,
        zombieFatherMale2, zombieFirefighterMale, zombieFootballerMale, zombieGamerGirlFemale,
        zombieGangsterMale, zombieGrandmaFemale, zombieGrandpaMale, zombieHipsterFemale, zombieHipsterMale,
        zombieHoboMale, zombieHoodieMale, zombieHotDogSuitMale, zombieJacketFemale, zombieJacketMale,
        zombieJockMale, zombieMilitaryMale, zombieMotherFemale1, zombieMotherFemale2, zombieParamedicFemale,
        zombiePatientFemale, zombiePoliceFemale, zombiePoliceMale, zombiePrisinorMale, zombiePunkFemale,
        zombiePunkMale, zombieRiotCopMale, zombieRoadworkerMale, zombieSchoolBoyMale, zombieSchoolGirlFemale,
        zombieShopKeeperFemale, zombieShopKeeperMale, zombieSonMale, zombieSummerGirlFemale,
        zombieTouristMale, zombieUnderwearFemale, zombieUnderwearMale, characterMutantGuy, laborant,
    };
    // clang-format on

    /// Wakes the zombie on that object, unless it is dead or gone.
    static void Wake(const Ref<SceneObject>& sleeper);

    /// From `level`; level 0 keeps the present values.
    void SetHealthAndDamage();
    void SetCustomHealthAndDamage(int health, int damage);

    /// Wakes it, widens its chase and shows its health.
    void Provoke() override;
    /// Health is whole, so what is left over is carried to the next call.
    void LoseHealth(float amount);
    /// Only the first call does anything.
    void Death();
    Task SpawnItem(AssetAddress<Template> item);

    int level = 1;
    int amountHealth = 100;
    bool activeState = false;
    float startMoveDistance = 10.0F;
    /// The animator is told these two only when the zombie is enabled.
    float movementSpeed = 1.2F;
    float attackSpeed = 1.0F;
    Ref<SceneObject> zombieCanvas;
    Ref<SceneObject> HealthPanelTransform;

private:
    enum class Posture : std::uint8_t { stand, chase, attack };

    void Validate() const override;
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    void HandOverSpeeds();
    void Hunt();
    void Take(Posture posture);
    Routine Dissolve();

    // Clips call these.
    void ActiveStateTrue() { activeState = true; }
    void MoveStateTrue() { moveState = true; }
    void MoveStateFalse() { moveState = false; }
    void DamageTriggerStateTrue() { damageTrigger->activeState = true; }
    void DamageTriggerStateFalse() { damageTrigger->activeState = false; }

    // ZombieSounds.cpp
    void PlayTalkSound();
    void PlayFootstepSound();
    void PlayAttackSound();
    void PlayGetDamageSound();
    Routine PlayDeathSound();
    void PlayOneOf(const SoundList& clips, int variants, AudioSource& source) const;
    bool IsFemale() const { return voice == Voice::female; }

    int zombieID = 0;
    int startAmountHealth = 0;
    float damageCarried = 0.0F;
    Ref<Image> HealthBarImage;
    int amountDamage = 15;
    Ref<EnemyDamageTrigger> damageTrigger;

    bool aggressiveState = false;
    bool moveState = true;  ///< Its destination follows the player.
    float startAttackDistance = 1.5F;
    float playerDistance = 0.0F;
    Vec3 playerPosition{0};
    bool distanceRaycastState = false;  ///< Measures to where a ray hits, such as the side of the car.
    Ref<SceneObject> distanceRaycastStartPoint;
    LayerMask distanceRaycastLayers;
    Vec3 distanceRaycastHitPoint{0};

    float scale = 1.2F;
    int animatorNumber = 1;  ///< Counts from 1.
    List<Asset<StateMachine>> animatorControllers;
    Ref<ClipPlayer> dissolveAnimation;
    Meshes meshSelection = Meshes::zombieBellboyMale;
    Ref<MeshRenderer> mesh;
    List<AssetAddress<Model>> meshes;  ///< Only the selected one is loaded.

    List<Ref<SceneObject>> gameObjects;
    List<Ref<InteractableObject>> interactableObjects;
    List<AssetAddress<Template>> itemPrefabs;
    Load<Template> handleItemPrefab;

    Voice voice = Voice::male;
    SoundList maleTalkClips;
    SoundList femaleTalkClips;
    Ref<AudioSource> talkSound;
    SoundList footstepClips;
    Ref<AudioSource> footstepSound;
    SoundList maleAttackClips;
    SoundList femaleAttackClips;
    Ref<AudioSource> attackSound;
    SoundList maleGetDamageClips;
    SoundList femaleGetDamageClips;
    Ref<AudioSource> getDamageSound;
    Ref<AudioSource> bloodSound;
    SoundList maleDeathClips;
    SoundList femaleDeathClips;
    Ref<AudioSource> deathSound;
    Ref<AudioSource> killEffectSound;
    Ref<AudioSource> dissolveSound;

    Ref<NavigationAgent> agent;
    float strideSpeed = 0.0F;  ///< The agent's speed as content gives it: that at a `movementSpeed` of 1.
    Ref<CapsuleCollider> capsule;
    Ref<Animator> animator;
    List<Ref<RigidBody>> rigidbodies;
};

}  // namespace game
