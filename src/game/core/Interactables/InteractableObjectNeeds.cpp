/*
 * Decides whether an object can be used now, before any effect runs. CheckNeeds picks the test by
 * kind: a flag in states, a tool in the hand, or both for the scanners. A failed test gives the
 * player its own feedback, if it has some, so the caller just stops. The weapons case is unlocked
 * by requests for rewarded ads, counted in numbers[0].
 */
#include "engine/platform/Application.h"
#include "game/UI/UIManager.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/level/PlayerMessage.h"
#include "game/services/ADSShow.h"

namespace game {
namespace {

/// After so many requests the weapons case is unlocked, whatever came of them.
constexpr int requestsToUnlock = 2;

/// How the player learns that something is missing.
struct Refusal {
    bool errorSound = true;
    void (PlayerMessage::*message)() = nullptr;

    // The two parts are independent: a default Refusal gives only the error sound, while the
    // generator's gives only a message.
    void Tell() const {
        if (errorSound) UIManager::instance->PlayErrorSound();
        if (message) ((*PlayerMessage::instance).*message)();
    }
};

bool NeedsState(bool state, const Refusal& refusal = {}) {
    if (!state) refusal.Tell();
    return state;
}

/// A tool that is carried, but not held, opens the backpack for the player to take it.
bool NeedsInHand(const Ref<SceneObject>& model, int carried, const Refusal& refusal) {
    if (InLeftHand(model) || InRightHand(model)) return true;
    // A model with neither hand's "not held" tag is refused silently, however many are carried.
    if (!model->HasTag(leftHand.notHeld) && !model->HasTag(rightHand.notHeld)) return false;
    // With 0 carried the player gets the refusal. From 1 up the backpack opens, but the answer is
    // still no, so the object must be used again with the tool in hand.
    if (carried < 1) {
        refusal.Tell();
    } else {
        PlayerInventory::instance->inventoryButton->SetOn(true);
    }
    return false;
}

}  // namespace

bool InteractableObject::CheckNeeds() {
    const PlayerInventory& inventory = *PlayerInventory::instance;
    switch (thisObject) {
        case Objects::door: return NeedsState(states[0]);
        case Objects::passwordPanel:
            return NeedsState(states[0], {.message = &PlayerMessage::PasswordPanel1Message1});
        case Objects::generator:
            return NeedsInHand(inventory.canister, inventory.amountCanister,
                               {.errorSound = false, .message = &PlayerMessage::GeneratorMessage1});
        case Objects::pickupLeftDoor:
            return NeedsInHand(inventory.crowbar, inventory.amountCrowbar,
                               {.message = &PlayerMessage::PickupLeftDoorMessage});
        case Objects::snowbank:
            return NeedsInHand(inventory.spade, inventory.amountSpade,
                               {.message = &PlayerMessage::SnowbankMessage});
        case Objects::securityComputer:
            return NeedsInHand(inventory.CD1, inventory.amountCD1,
                               {.errorSound = false, .message = &PlayerMessage::SecurityComputerMessage});
        case Objects::IDCardScanner:
            // Without power there is an error sound. A powered scanner with another number, such
            // as 1, is refused without a sound.
            if (!NeedsState(states[0]) || (numbers[0] != ambushScanner && numbers[0] != lastScanner))
                return false;
            // The last scanner passes a null message, so a player without the card hears only the
            // error sound.
            return NeedsInHand(
                inventory.IDCard1, inventory.amountIDCard1,
                {.message = numbers[0] == ambushScanner ? &PlayerMessage::IDCardScanner2Message : nullptr});
        case Objects::weaponsCase:
            // Read before asking, so the use that makes the final request is itself refused, and
            // the next one opens the case.
            if (states[0]) return true;
            AskForWeaponsCase();
            return false;
        default: return true;
    }
}

void InteractableObject::AskForWeaponsCase() {
    if (!Use<Application>().internetReachable) {
        UIManager::instance->ShowNoADSMessage();
        return;
    }
    ADSShow::instance->ShowRewarded("Open_Weapons_Case");
    // Counts the request at once, without waiting for the ad's result. Starting from 0, the first
    // request gives 1 and the second gives 2, which unlocks the case. Being offline returns
    // earlier and counts nothing.
    if (++numbers[0] >= requestsToUnlock) states[0] = true;
}

}  // namespace game
