/*
 * Lets an armed hand hit once. Touching the player or a car disarms it, and `activeState` must be
 * set again from outside before the next blow. Since `OnTriggerStay` comes here too, a hand armed
 * while already touching its target still strikes.
 */
#include "game/Enemies/EnemyDamageTrigger.h"

#include "engine/assets/Assets.h"
#include "game/Car/CarSimpleConfig.h"
#include "game/Layers.h"
#include "game/core/Functions.h"
#include "game/core/Player/PlayerController.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

void EnemyDamageTrigger::Describe(Type<EnemyDamageTrigger>& type) {
    type.FIELD(activeState).FIELD(amountDamage).FIELD(punchClips).FIELD(punchSound).FIELD(sparksVFXPrefab);
    type.OPERATION(PlayPunchSound);
}

void EnemyDamageTrigger::OnStart() {
    // Only the road level loads the sparks; elsewhere the handle has no template to give, and a
    // hit on a car shows none.
    if (Functions::instance->currentLevelName == levels::road)
        handleSparksVFX = Use<Assets>().Request(sparksVFXPrefab);
}

void EnemyDamageTrigger::OnTriggerEnter(Collider& other) {
    if (!activeState) return;
    if (other.HasTag("Player")) {
        activeState = false;
        PlayPunchSound();
        AnalyticsEvents::instance->killerName = Name();
        PlayerController::instance->GetDamage(amountDamage);
    }
    if (other.Object().Layer() == layers::car) {
        activeState = false;
        other.Object().Top().Get<CarSimpleConfig>().TakeZombieDamage();
        if (const Asset<Template> sparks = handleSparksVFX.Result())
            Use<Scenes>().Spawn(sparks, Object().Position(), Object().Rotation());
    }
}

void EnemyDamageTrigger::PlayPunchSound() {
    constexpr int variants = 4;
    // `punchClips` must hold at least four sounds.
    punchSound->PlayOnce(punchClips[Dice().Below(variants)]);
}

}  // namespace game
