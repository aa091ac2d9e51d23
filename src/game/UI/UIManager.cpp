/*
 * Turns button events into the state of windows, HUD, player and time. A handler takes the wanted
 * state as a bool and passes it, or its opposite, to everything concerned, so the call with false
 * largely reverses the call with true. The inventory and the shop freeze the player and stop time,
 * the pause window only stops time, and a letter only freezes the player.
 */
#include "game/UI/UIManager.h"

#include "engine/assets/Assets.h"
#include "game/Singleton.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/PlayerMessage.h"

namespace game {
namespace {

constexpr int longLetter = 2;
constexpr float longLetterOverhang = 100.0F;

void FreezePlayer(bool frozen) {
    PlayerController::instance->MoveState(!frozen);
    PlayerController::instance->lookState = !frozen;
}

// Stops do not add up. Closing one window sets time running even if another had stopped it too, so
// the order of calls between windows matters.
void StopTime(bool stopped) { stopped ? Functions::instance->Pause() : Functions::instance->Play(); }

}  // namespace

void UIManager::Describe(Type<UIManager>& type) {
    type.FIELD(interactButtonsState).FIELD(settings).FIELD(JOYCanvas).FIELD(HUDCanvas);
    type.FIELD(HUDBackgroundPanel).FIELD(markers).FIELD(aims).FIELD(controlButtons).FIELD(weaponButtons);
    type.FIELD(FEBackgroundPanel).FIELD(pauseWindow).FIELD(settingsWindow);
    type.FIELD(inventorySlots).FIELD(inventoryButtton).FIELD(redCrossImage).FIELD(inventoryWindow);
    type.FIELD(shopCloseImage).FIELD(shopWindow).FIELD(letterWindow).FIELD(letterMessageText);
    type.FIELD(errorSound).FIELD(completeSound).FIELD(buttonClips).FIELD(buttonSound);

    type.OPERATION(OnClickInventoryButton).OPERATION(OnClickShopButton).OPERATION(SetActiveHUDElements);
    type.OPERATION(OnClickPauseButton).OPERATION(OnClickSettingsButton);
    type.OPERATION(OpenLetterWindow).OPERATION(CloseLetterWindow).OPERATION(ShowNoADSMessage);
    type.OPERATION(PlayButtonSound).OPERATION(PlayCompleteSound).OPERATION(PlayErrorSound);
}

void UIManager::OnCreate() {
    RegisterOrLeave(*this);
    if (settings->thisGame) inventorySlots->Initialization();
}

void UIManager::OnClickInventoryButton(bool inventoryOpenState) {
    FreezePlayer(inventoryOpenState);
    PlayerInventory& inventory = *PlayerInventory::instance;
    inventoryOpenState ? inventory.PlayOpenInventorySound() : inventory.PlayCloseInventorySound();
    StopTime(inventoryOpenState);
    SetActiveHUDElements(inventoryOpenState);
    redCrossImage->SetActive(inventoryOpenState);
    // Runs on opening and on closing alike, so a selection does not last from one visit to the
    // next.
    inventorySlots->ResetSelectedSlots();
    inventoryWindow->SetActive(inventoryOpenState);
}

void UIManager::OnClickShopButton(bool shopOpenState) {
    // Comes first because a toggle that reports its change to OnClickInventoryButton would free
    // the player, restart time and bring the HUD back. The lines below then set all of that for
    // the shop.
    if (shopOpenState) inventoryButtton->SetOn(false);
    FreezePlayer(shopOpenState);
    StopTime(shopOpenState);
    SetActiveHUDElements(shopOpenState);
    shopCloseImage->SetActive(shopOpenState);
    shopWindow->SetActive(shopOpenState);
}

void UIManager::SetActiveHUDElements(bool activeState) {
    interactButtonsState = !activeState;
    HUDBackgroundPanel->SetActive(activeState);
    for (const auto& group : {markers, aims, controlButtons, weaponButtons}) group->SetActive(!activeState);
}

// Hides the whole HUD canvas instead of calling SetActiveHUDElements, so interactButtonsState
// keeps its value through a pause.
void UIManager::OnClickPauseButton(bool pauseOpenState) {
    HUDCanvas->SetActive(!pauseOpenState);
    FEBackgroundPanel->SetActive(pauseOpenState);
    pauseWindow->SetActive(pauseOpenState);
    StopTime(pauseOpenState);
    PlayButtonSound(ordinaryClick);
}

// Swaps with the pause window and leaves the clock alone, so time stays stopped by the pause
// beneath. Settings are saved on the way back, not on opening.
void UIManager::OnClickSettingsButton(bool settingsOpenState) {
    pauseWindow->SetActive(!settingsOpenState);
    settingsWindow->SetActive(settingsOpenState);
    if (settingsOpenState) return PlayButtonSound(ordinaryClick);
    settings->SaveSettings();
    PlayCompleteSound();
}

void UIManager::OpenLetterWindow(int letterNumber) {
    PlayerController& body = *PlayerController::instance;
    body.leftFingerState = body.rightFingerState = false;
    // The letter must be active before ShowLetter plays a clip on it.
    PlayerInventory::instance->letter->SetActive(true);
    ShowLetter(true);
    letterMessageText->SetUpperRight({0, 0});
    // Letter 2 gets its lower edge moved 100 units down, which gives its text more height.
    if (letterNumber == longLetter) letterMessageText->SetLowerLeft({0, -longLetterOverhang});
    PlayerMessage::instance->LetterMessage(letterNumber);
}

void UIManager::CloseLetterWindow() { ShowLetter(false); }

// Both directions share this path. The letter and the inventory move against each other: one goes
// up as the other goes down, and the tag records whether the left hand holds the letter.
void UIManager::ShowLetter(bool shown) {
    FreezePlayer(shown);
    JOYCanvas->SetActive(!shown);
    HUDCanvas->SetActive(!shown);
    letterWindow->SetActive(shown);
    SceneObject& letter = *PlayerInventory::instance->letter;
    letter.SetTag(shown ? leftHand.held : leftHand.notHeld);
    letter.Get<ClipPlayer>().Play(shown ? "Letter Up" : "Letter Down");
    PlayerController::instance->inventoryAnimation->Play(shown ? "Inventory Down" : "Inventory Up");
}

void UIManager::ShowNoADSMessage() { Object().Get<Animator>().Play("No ADS Message Show"); }

}  // namespace game
