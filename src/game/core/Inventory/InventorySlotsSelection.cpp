#include <algorithm>

#include "engine/world/World.h"
#include "game/UI/Phrase.h"
#include "game/UI/UIManager.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {
namespace {

constexpr const char* selectedTag = "Selected Slot";
constexpr const char* notSelectedTag = "Not Selected Slot";

constexpr Phrase takeCaption{"Взять", "Take"};
constexpr Phrase putAwayCaption{"Убрать", "Put away"};
constexpr Phrase throwAwayCaption{"Выложить", "Throw away"};
constexpr Phrase useCaption{"Использовать", "Use"};
constexpr Phrase openCaption{"Открыть", "Open"};

/// An item for which taking means more than holding it.
struct Purpose {
    std::string_view key;
    Phrase caption;
    std::string_view targetName = {};
};

constexpr std::array<Purpose, 6> purposes{{
    {"Water Bottle", {"Выпить", "Drink"}},
    {"Beef Tin", {"Съесть", "Eat"}},
    {"Medkit", useCaption},
    {"Screwdriver", {"Починить", "Fix"}, "Generator"},
    {"Wire", {"Вставить", "Insert"}, "Generator"},
    {"Key 1", openCaption, "Door 1"},
}};

/// None unless the item has a purpose, and its target is the one aimed at.
const Purpose* PurposeAtHand(const Asset<Item>& item, std::string_view targetName) {
    const auto* purpose = std::ranges::find(purposes, item.Address(), &Purpose::key);
    if (purpose == purposes.end()) return nullptr;
    return purpose->targetName.empty() || purpose->targetName == targetName ? purpose : nullptr;
}

}  // namespace

void ShowAsSelected(SceneObject& object, bool selected) {
    object.SetTag(selected ? selectedTag : notSelectedTag);
    object.SetActive(selected);
}

void InventorySlots::ResetSelectedSlots() {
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

    if (const ItemKind* kind = FindUsableKind(item.Address()))
        SetTakeItemButtonState((*PlayerInventory::instance).*kind->model);
    if (const Purpose* purpose = PurposeAtHand(item, interactableObjectName))
        purpose->caption.ShowOn(*takeItemText);
    UIManager::instance->PlayButtonSound(UIManager::ordinaryClick);
}

void InventorySlots::SetTakeItemButtonState(const Ref<SceneObject>& selectedObject) {
    for (const HandTags& hand : {leftHand, rightHand}) {
        if (selectedObject->HasTag(hand.notHeld)) SetActiveTakeItemButton(1);
        if (selectedObject->HasTag(hand.held)) SetActiveTakeItemButton(0);
    }
}

void InventorySlots::SetActiveTakeItemButton(int activeState) {
    ShowAsSelected(*takeItemButton, activeState == 1);
    ShowAsSelected(*notTakeItemButton, activeState == 0);
}

void InventorySlots::ChangeTakeItemText(const std::string& actionNameRU, const std::string& actionNameEN) {
    Phrase{actionNameRU, actionNameEN}.ShowOn(*takeItemText);
}

Asset<Item> InventorySlots::SelectedItem() const {
    const bool selected = selectedItemSlot && selectedItemSlot->selectItemImage->HasTag(selectedTag);
    if (!selected || !PlayerInventory::instance->Carries(selectedItemSlot->item)) return {};
    return selectedItemSlot->item;
}

void InventorySlots::TakeItem() {
    const Asset<Item> item = SelectedItem();
    if (!item) return;
    SetActiveTakeItemButton(0);
    inventoryButtton->SetOn(false);
    PlayerInventory::instance->TakeItem(item);
}

void InventorySlots::NotTakeItem() {
    const Asset<Item> item = SelectedItem();
    if (!item) return;
    SetActiveTakeItemButton(1);
    PlayerInventory::instance->NotTakeItem(item);
}

void InventorySlots::RemoveItem() {
    if (const Asset<Item> item = SelectedItem()) Drop(item);
}

}  // namespace game
