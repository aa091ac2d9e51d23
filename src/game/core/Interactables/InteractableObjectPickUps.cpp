/*
 * Carries out the uses that hand the player something or show a text, and opens cases. Rounds and
 * the golden crowbar destroy their object, the backpack only becomes inactive, and the letter
 * stays in place without its highlight. OpenCase is not reached through Act: it waits, opens the
 * case and keeps the total in Preferences, so that each case number counts once.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Colliders.h"
#include "engine/platform/Preferences.h"
#include "game/UI/UIManager.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/Item.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/PlayerMessage.h"
#include "game/render/ObjectOutline.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr int casesInGame = 21;
constexpr float millisecond = 0.001F;

/// Counts the case unless it was opened before. Returns how many have been found.
int CountCase(Preferences& preferences, int number) {
    constexpr std::string_view foundKey = "Amount Cases Found";
    const std::string openedKey = fmt::format("Opened Case {}", number);
    // A missing or negative count becomes 0, and clamping before the addition rules out overflow.
    // With 4 stored, a new case 9 stores and returns 5; opening case 9 again returns 5 and stores
    // nothing.
    const int found = std::clamp(preferences.GetInt(foundKey).value_or(0), 0, casesInGame);
    if (preferences.Has(openedKey)) return found;
    preferences.SetString(openedKey, openedKey);
    preferences.SetInt(foundKey, found + 1);
    return found + 1;
}

}  // namespace

void InteractableObject::TakeRounds(int& spare) {
    // The reference leads straight to the inventory's own counter, chosen by Act: 10 spare rounds
    // and a numbers[0] of 6 leave 16.
    spare += numbers[0];
    PlayerInventory::instance->PlayTakeItemSound();
    Object().Destroy();
}

void InteractableObject::ReadLetter() {
    UIManager::instance->OpenLetterWindow(numbers[0]);
    SetHighlight(Object(), false);
    PlayerController::instance->PlayLetterSound();
    AnalyticsEvents::instance->SendLetterEvent("Read_Letter", numbers[0]);
}

void InteractableObject::TakeBackpack() {
    Object().SetActive(false);
    Show({0, 1});
    // The item comes from entry 2, not from this object, which is already inactive.
    PlayerInventory::instance->PickUpItem(gameObjects[2]->Get<InteractableItem>());
    PlayerInventory::instance->PlayTakeItemSound();
    AnalyticsEvents::instance->SendItemEvent("Pick_Up_Item", "Backpack");
}

void InteractableObject::TakeGoldenCrowbar() {
    // The model must be copied from this object before it is destroyed.
    gameObjects[0]->Get<MeshRenderer>().SetModel(Object().Get<MeshRenderer>().GetModel());
    PlayerInventory::instance->PlayTakeItemSound();
    Use<Preferences>().SetInt("Taked Crowbar Gold", 1);
    Object().Destroy();
}

void InteractableObject::OpenWeaponsCase() {
    MarkDone();
    Object().Get<ClipPlayer>().PlayDefault();
    SetHighlight(*gameObjects[0], false);
    UIManager::instance->PlayCompleteSound();
    AnalyticsEvents::instance->SendObjectEvent("Open_Object", "Weapons_Case");
}

Task InteractableObject::OpenCase(int timeDelay) {
    // Milliseconds to seconds: a timeDelay of 1500 waits 1.5 real seconds.
    co_await RealSeconds{static_cast<float>(timeDelay) * millisecond};
    Object().Get<ClipPlayer>().Play("Case Open");
    Object().Get<BoxCollider>().SetEnabled(false);
    // The outline is optional, hence the test; the clip player and the collider are required.
    if (auto* outline = Object().Find<ObjectOutline>()) outline->SetEnabled(false);

    // Gives for example "5/21". A case opened before still shows the message, with an unchanged
    // count.
    const std::string score = fmt::format("{}/{}", CountCase(Use<Preferences>(), numbers[0]), casesInGame);
    PlayerMessage::instance->TrophyMessage("Найден кейс " + score, "Case found " + score);
    AnalyticsEvents::instance->SendObjectEvent("Opened_Object", fmt::format("Case_{}", numbers[0]));
}

}  // namespace game
