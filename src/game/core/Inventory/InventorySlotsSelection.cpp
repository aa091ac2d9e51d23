/*
 * Runs the selection in the backpack panel: a chosen cell fills the info text and the button
 * captions, and the take, put-away and drop buttons then act on that cell's item. The selection
 * lives in two places, selectedItemSlot and the tag of the cell's frame, and SelectedItem accepts
 * the slot only while the two agree and the item is still carried. The purposes table ties some
 * item keys to a caption and a target, which decide both what the take button says and whether
 * taking also interacts with what is aimed at.
 */
#include <algorithm>

#include "engine/world/World.h"
#include "game/UI/Phrase.h"
#include "game/UI/UIManager.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {
namespace {

constexpr const char* selectedTag = "Selected Slot";
constexpr const char* notSelectedTag = "Not Selected Slot";

constexpr Phrase takeCaption{"Взять", "Take"};
constexpr Phrase putAwayCaption{"Убрать", "Put away"};
constexpr Phrase throwAwayCaption{"Выложить", "Throw away"};
constexpr Phrase useCaption{"Использовать", "Use"};
constexpr Phrase openCaption{"Открыть", "Open"};

using Objects = InteractableObject::Objects;

/// An item for which taking means more than holding it: it is used up, or used on a target.
struct Purpose {
    std::string_view key;
    Phrase caption;
    std::string_view targetName = {};
    std::optional<Objects> targetKind = {};

    bool HasTarget() const { return !targetName.empty() || targetKind; }
};

// Keys are compared with the item asset's address, so they must match it exactly. A row with no
// target, such as "Medkit", changes only the caption.
constexpr std::array<Purpose, 11> purposes{{
    {"Water Bottle", {"Выпить", "Drink"}},
    {"Beef Tin", {"Съесть", "Eat"}},
    {"Medkit", useCaption},
    {"Screwdriver", {"Починить", "Fix"}, "Generator"},
    {"Wire", {"Вставить", "Insert"}, "Generator"},
    {"Key 1", openCaption, "Door 1"},
    {"Crowbar", useCaption, {}, Objects::pickupLeftDoor},
    {"ID Card 1", openCaption, {}, Objects::IDCardScanner},
    {"Canister", useCaption, {}, Objects::generator},
    {"Spade", {"Копать", "Dig"}, {}, Objects::snowbank},
    {"CD 1", useCaption, {}, Objects::securityComputer},
}};

bool IsAimedAt(Objects kind) {
    const Ref<PlayerTrigger>& aim = PlayerTrigger::instance;
    // The aim may be absent or rest on nothing, so both are tested before the kind is read.
    return aim && aim->currentInteractableObject && aim->currentInteractableObject->thisObject == kind;
}

/// None unless the item has a purpose, and its target, if it needs one, is aimed at.
const Purpose* PurposeAtHand(const Asset<Item>& item, std::string_view targetName) {
    const auto* purpose = std::ranges::find(purposes, item.Address(), &Purpose::key);
    if (purpose == purposes.end()) return nullptr;
    if (purpose->targetKind && !IsAimedAt(*purpose->targetKind)) return nullptr;
    // "Key 1" gets its row only while targetName is "Door 1"; with another name the result is null
    // and the button keeps its general caption.
    return purpose->targetName.empty() || purpose->targetName == targetName ? purpose : nullptr;
}

}  // namespace

// Tag and visibility change together, because ResetSelectedSlots finds what to hide by the tag
// alone.
void ShowAsSelected(SceneObject& object, bool selected) {
    object.SetTag(selected ? selectedTag : notSelectedTag);
    object.SetActive(selected);
}

void InventorySlots::ResetSelectedSlots() {
    // The take and put-away buttons get the same tag through SetActiveTakeItemButton, so whichever
    // of them shows is hidden here too.
    for (SceneObject* each : GetWorld().FindAllByTag(selectedTag)) ShowAsSelected(*each, false);
    infoItemText->text.clear();
}

void InventorySlots::InfoItem(const Ref<ItemSlot>& currentItemSlot) {
    selectedItemSlot = currentItemSlot;
    const Asset<Item>& item = currentItemSlot->item;
    Phrase{item->nameRU + "\n" + item->infoRU, item->nameEN + "\n" + item->infoEN}.ShowOn(*infoItemText);
    takeCaption.ShowOn(*takeItemText);
    putAwayCaption.ShowOn(*notTakeItemText);
    throwAwayCaption.ShowOn(*removeItemText);

    // An inert kind such as "ID Card 2" gives null, so after a reset neither button comes back for
    // it.
    if (const ItemKind* kind = FindUsableKind(item.Address()))
        SetTakeItemButtonState((*Inventory()).*kind->model);
    // This must follow the general captions, since it overwrites the one on the take button.
    if (const Purpose* purpose = PurposeAtHand(item, interactableObjectName))
        purpose->caption.ShowOn(*takeItemText);
    UIManager::instance->PlayButtonSound(UIManager::ordinaryClick);
}

// The model's tag tells whether the item is held. Both hands' tags are tried because the caller
// does not say which hand the model belongs to; a model with none of them leaves the buttons as
// they were.
void InventorySlots::SetTakeItemButtonState(const Ref<SceneObject>& selectedObject) {
    for (const HandTags& hand : {leftHand, rightHand}) {
        if (selectedObject->HasTag(hand.notHeld)) SetActiveTakeItemButton(1);
        if (selectedObject->HasTag(hand.held)) SetActiveTakeItemButton(0);
    }
}

// 1 shows the take button and 0 the put-away button; another number hides both.
void InventorySlots::SetActiveTakeItemButton(int activeState) {
    ShowAsSelected(*takeItemButton, activeState == 1);
    ShowAsSelected(*notTakeItemButton, activeState == 0);
}

void InventorySlots::ChangeTakeItemText(const std::string& actionNameRU, const std::string& actionNameEN) {
    Phrase{actionNameRU, actionNameEN}.ShowOn(*takeItemText);
}

// An empty result means that there is nothing to act on, and the button handlers below then do
// nothing.
Asset<Item> InventorySlots::SelectedItem() const {
    if (!selectedItemSlot || selectedItemSlot->Object().IsDoomed()) return {};
    const bool selected = selectedItemSlot->selectItemImage->HasTag(selectedTag);
    if (!selected || !Inventory()->Carries(selectedItemSlot->item)) return {};
    return selectedItemSlot->item;
}

void InventorySlots::TakeItem() {
    const Asset<Item> item = SelectedItem();
    if (!item) return;
    SetActiveTakeItemButton(0);
    inventoryButtton->SetOn(false);
    Inventory()->TakeItem(item);
    // The target is checked anew at the press, and the interaction comes after the inventory has
    // been told to take the item.
    const Purpose* purpose = PurposeAtHand(item, interactableObjectName);
    if (purpose && purpose->HasTarget()) Aim()->InteractObject();
}

void InventorySlots::NotTakeItem() {
    const Asset<Item> item = SelectedItem();
    if (!item) return;
    SetActiveTakeItemButton(1);
    Inventory()->NotTakeItem(item);
}

void InventorySlots::RemoveItem() {
    if (const Asset<Item> item = SelectedItem()) Drop(item);
}

}  // namespace game
