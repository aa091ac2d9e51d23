/*
 * Takes hits off the armour or the health and switches the body between alive and dead.
 * `GetDamage` calls `Death` when the health is used up, and `deathState` then turns further hits
 * away until `Revive` clears it. `Death` and `Revive` swap the same windows, hand animation and
 * master volume in opposite directions.
 */
#include <algorithm>

#include "engine/audio/Mixer.h"
#include "engine/base/Random.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr Vec3 standingEyes{0, 0.9F, 0};

void TakeOff(int& points, int damage) {
    // The wider type keeps the subtraction from overflowing. A hit of 50 on 30 points gives -20,
    // stored as 0.
    const std::int64_t left = std::int64_t{points} - damage;
    points = static_cast<int>(std::clamp<std::int64_t>(left, 0, std::numeric_limits<int>::max()));
}

}  // namespace

void PlayerController::GetDamage(int amountDamage) {
    if (deathState || noDamageState) return;
    PlayerInventory& inventory = *PlayerInventory::instance;
    // One pool takes the hit and the excess is dropped: 5 armour and 100 health hit for 30 become
    // 0 and 100.
    TakeOff(inventory.amountArmor > 0 ? inventory.amountArmor : inventory.amountHealth, amountDamage);
    if (inventory.amountHealth > lowHealth) UIAnimator->SetTrigger("Blood Panel Shot");
    if (inventory.amountHealth <= 0) Death();
    inventory.UpdateAmountHealth();
    inventory.UpdateAmountArmor();
    PlayGetDamageSound();
}

void PlayerController::Death() {
    deathState = moveState = true;
    walkState = runState = leftFingerState = rightFingerState = false;
    HUDCanvas->SetActive(false);
    deathWindow->SetActive(true);
    inventoryAnimation->Play("Inventory Down");
    Use<Mixer>().SetParameter(Mixer::masterVolume, Mixer::silence);
    PlayDeathSound();
    AnalyticsEvents::instance->SendPlayerDeathEvent();
}

void PlayerController::Revive() {
    moveState = true;
    deathState = false;
    deathWindow->SetActive(false);
    HUDCanvas->SetActive(true);
    inventoryAnimation->Play("Inventory Up");
    // Undoes the tilt and drop that `SinkCamera` blended in. The eye height equals `standing.eyes`
    // in the movement code, so change both together.
    playerCameraTransform->SetLocalEuler(Vec3(0));
    playerCameraTransform->SetLocalPosition(standingEyes);
    Use<Mixer>().SetParameter(Mixer::masterVolume, 0);
}

void PlayerController::PlayGetDamageSound() {
    voiceGetDamageSound->PlayOnce(voiceGetDamageClips[Dice().Below(hurtVariants)]);
}

void PlayerController::PlayDeathSound() {
    voiceDeathSound->PlayOnce(voiceDeathClips[Dice().Below(deathVariants)]);
}

}  // namespace game
