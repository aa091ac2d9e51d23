#pragma once

#include "engine/animation/Animator.h"
#include "game/Enemies/DemonsporAttack.h"
#include "game/Enemies/Enemy.h"
#include "game/SoundScripts/Drosk1SoundScript.h"

namespace game {

/// The boss. Rooted in its place, it faces the player and attacks in a fixed rhythm while he is in reach.
class Demonspor final : public Enemy {
public:
    static void Describe(Type<Demonspor>& type);

    void SetHPAndDamage(int health, int damage);
    void Provoke() override { maxDistance = provokedDistance; }

    float HP = 0.0F;  ///< Set at creation, whatever the scene says.
    float maxDistance = 10.0F;
    int _amountDamage = 0;  ///< Of a spore.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    Routine AttackWithPouse();
    void Die();

    float startHP = 0.0F;
    Ref<Image> UIHP;
    bool fightState = false;
    Ref<Animator> animator;
    float playerDistance = 0.0F;
    AssetAddress<Template> PSDeathDemonspor;
    Load<Template> handleSpawnDeathEffect;
    Ref<SceneObject> spine;  ///< Where the death effect appears.
    Ref<SceneObject> hatchTrigger;
    float _attackPause = 0.0F;
    bool _attack = false;           ///< An attack has only just begun.
    bool _attackCourutine = false;  ///< An attack, or the rest after it, is under way.
    int _attackCount = 0;           ///< Since the last strong one.
    Ref<SceneObject> DemonsporeObj;
    Ref<Drosk1SoundScript> StopBattleSoundEvent;  ///< None where it has no music.
    Ref<DemonsporAttack> StopVoiceDieEvent;

    Ref<SceneObject> bed;      ///< A child that does not turn with it,
    Asset<Template> emptyBed;  ///< and what stays in that one's place when the boss is gone.
};

}  // namespace game
