/*
 * Runs the boss's fight frame by frame: it measures the distance to the player, turns the boss
 * towards him, starts attacks, fills the health bar and ends the fight when the health is spent.
 * An attack is a routine that spans many frames, and `_attackCourutine` keeps a second one from
 * starting beside it. Hit boxes lower `HP` from outside, and `OnFrame` finds it spent on its next
 * run.
 */
#include "game/Enemies/Demonspor.h"

#include "engine/assets/Assets.h"
#include "game/Layers.h"
#include "game/level/Markers.h"

namespace game {
namespace {

constexpr int fullHealth = 1000;
constexpr int sporeDamage = 7;
constexpr float turnRate = 2.0F;

struct Attack {
    const char* parameter;
    float seconds;
    float restSeconds;
};

constexpr Attack ordinaryAttack{"Attack", 1.7F, 1.0F};
constexpr Attack strongAttack{"Attack2", 3.0F, 2.5F};
constexpr int ordinaryAttacksInARow = 4;

}  // namespace

void Demonspor::Describe(Type<Demonspor>& type) {
    type.Extends<Enemy>().FIELD(HP).FIELD(startHP).FIELD(UIHP).FIELD(fightState).FIELD(animator);
    type.FIELD(maxDistance).FIELD(playerDistance).FIELD(PSDeathDemonspor).FIELD(spine).FIELD(hatchTrigger);
    type.FIELD(_attackPause).FIELD(_attack).FIELD(_attackCourutine).FIELD(_attackCount).FIELD(_amountDamage);
    type.FIELD(DemonsporeObj).FIELD(StopBattleSoundEvent).FIELD(StopVoiceDieEvent);
    type.FIELD(bed).FIELD(emptyBed).OPERATION(SetHPAndDamage).OPERATION(AttackWithPouse);
}

void Demonspor::OnCreate() { SetHPAndDamage(fullHealth, sporeDamage); }

void Demonspor::SetHPAndDamage(int health, int damage) {
    _amountDamage = damage;
    HP = startHP = static_cast<float>(health);
}

void Demonspor::OnStart() { handleSpawnDeathEffect = Use<Assets>().Request(PSDeathDemonspor); }

void Demonspor::OnFrame() {
    fightState = PlayerLives();
    playerDistance = glm::distance(PlayerPosition(), Object().Position());
    // The bed is a child, so turning the boss would carry it along. Its rotation is kept before
    // the turn and put back after it.
    const Quat bedRotation = bed->Rotation();
    TurnTowards(Object(), PlayerPosition(), turnRate);
    bed->SetRotation(bedRotation);
    if (fightState && playerDistance < maxDistance) {
        _attack = !_attackCourutine;
        if (_attack) AttackWithPouse();
    } else {
        // Nothing new begins out of reach. An ordinary attack drops at once, a strong one goes on, and the
        // routine with its rest runs to its end.
        animator->SetBool(ordinaryAttack.parameter, false);
    }
    UIHP->fill = startHP > 0 ? HP / startHP : 0;
    // `BeginDying` marks the boss as dead, so it must stay behind the health test.
    if (HP <= 0 && BeginDying()) Die();
}

Routine Demonspor::AttackWithPouse() {
    _attackCourutine = true;
    const bool strong = _attackCount == ordinaryAttacksInARow;
    _attackCount = strong ? 0 : _attackCount + 1;
    const Attack& attack = strong ? strongAttack : ordinaryAttack;
    animator->SetBool(attack.parameter, true);
    co_await Seconds{attack.seconds};
    animator->SetBool(attack.parameter, false);
    co_await Seconds{attack.restSeconds};
    _attackCourutine = false;
}

void Demonspor::Die() {
    Leave(handleSpawnDeathEffect.Result(), *spine);
    Leave(emptyBed, *bed);
    if (StopBattleSoundEvent) StopBattleSoundEvent->StopBattleMusic();
    hatchTrigger->SetLayer(layers::world);
    Markers::instance->MarkerTarget1();
    Object().SetActive(false);
    CountKill();
    ReportKill("Demonspore");
}

}  // namespace game
