/*
 * Decides whether a request for an ad goes to ADS or is settled at once. With ads off,
 * ShowRewarded calls Grant directly; with them on, ADS calls the same Grant when the ad has
 * finished. Both ways therefore meet in Grant, which turns a placement's name into its effect.
 */
#include "game/services/ADSShow.h"

#include "engine/assets/Assets.h"
#include "game/Enemies/Enemies.h"
#include "game/Singleton.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"
#include "game/services/ADS.h"

namespace game {
namespace {

constexpr int revivalHealth = 80;

// Also false while there is no ADS, so callers may use ADS::instance after it without a test of
// their own.
bool AdsAreOn() { return ADS::instance && ADS::instance->ADSState; }

}  // namespace

void ADSShow::Describe(Type<ADSShow>& type) { type.OPERATION(ShowInterstitial).OPERATION(ShowRewarded); }

void ADSShow::OnCreate() { Register(*this); }

void ADSShow::ShowInterstitial(const std::string& placementName) {
    if (AdsAreOn()) ADS::instance->Show(AdType::interstitial, placementName);
}

void ADSShow::ShowRewarded(const std::string& placementName) {
    AdsAreOn() ? ADS::instance->Show(AdType::rewarded, placementName) : ADSRewarded::Grant(placementName);
}

void ADSRewarded::Describe(Type<ADSRewarded>& type) {
    type.FIELD(rewardedObjects).OPERATION(OpenWeaponsCase).OPERATION(RevivePlayer);
}

void ADSRewarded::OnCreate() { Register(*this); }

// The two names below need a registered ADSRewarded; any other name never touches instance.
void ADSRewarded::Grant(std::string_view placementName) {
    if (placementName == "Open_Weapons_Case") instance->OpenWeaponsCase();
    if (placementName == "Revive_Player") instance->RevivePlayer();
}

void ADSRewarded::OpenWeaponsCase() {
    auto& weaponsCase = rewardedObjects[0]->Get<InteractableObject>();
    weaponsCase.states[0] = true;
    weaponsCase.InteractObject();
}

void ADSRewarded::RevivePlayer() {
    PlayerController::instance->Revive();
    PlayerInventory::instance->AddHealth(revivalHealth);
    Enemies::instance->ResetEnemiesPosition();
}

}  // namespace game
