/*
 * Fills the backpack and the hands: it ties each kind to its model, asset and template, starts a
 * level from stored or fixed contents, and handles picking up and holding. A carried unit is an
 * entry in takenItemsList plus a cell in InventorySlots, both made by AddItem, while its count
 * changes separately through Count. FindThings runs in OnCreate so that the assets are in place
 * when OnStart adds items.
 */
#include "game/core/Inventory/PlayerInventory.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"
#include "game/Singleton.h"
#include "game/UI/UIManager.h"
#include "game/core/Functions.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/level/PlayerMessage.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

// The index drawn is below this number, so openInventoryClips needs at least two entries.
constexpr int openInventoryVariants = 2;

// The tag must follow the reference, since the backpack's buttons go by the tag to tell whether an
// item is held.
void Hold(Ref<SceneObject>& hand, SceneObject& model, const HandTags& tags) {
    hand = model;
    model.SetTag(tags.held);
    model.SetActive(true);
}

void Release(Ref<SceneObject>& hand, const HandTags& tags) {
    // An empty hand is normal here, because taking an item first puts away whatever was held.
    if (!hand) return;
    hand->SetTag(tags.notHeld);
    hand->SetActive(false);
    hand = nullptr;
}

void ReportPickUp(const ItemKind& kind) {
    std::string name(kind.key);
    // "ID Card 1" is reported as "ID_Card_1".
    std::ranges::replace(name, ' ', '_');
    AnalyticsEvents::instance->SendItemEvent("Pick_Up_Item", name);
}

/// Only one level has this volume, while the card may lie in any.
void ArmCardTrigger(const World& world) {
    if (const SceneObject* volume = world.FindByTag("Outside Trigger 2"))
        volume->Get<BoxCollider>().SetEnabled(true);
}

}  // namespace

void PlayerInventory::OnCreate() {
    Register(*this);
    FindThings();
}

void PlayerInventory::FindThings() {
    auto& assets = Use<Assets>();
    for (const ItemKind& kind : ItemKinds()) {
        if (hands && !(this->*kind.model)) this->*kind.model = hands->FindChild(kind.key);
        const Ref<SceneObject>& model = this->*kind.model;
        // Without a tag the model would match neither hand in SetTakeItemButtonState, and no
        // button would show for it.
        if (model && model->Tag().empty())
            model->SetTag(kind.role == ItemKind::Role::weapon ? rightHand.notHeld : leftHand.notHeld);
        if (!(this->*kind.item) && assets.Has<Item>(kind.key)) this->*kind.item = assets.Get<Item>(kind.key);
        std::string& prefab = (this->*kind.prefab).address;
        if (prefab.empty()) prefab = fmt::format("Items/{}", kind.key);
    }
}

void PlayerInventory::OnStart() {
    const std::string& level = Functions::instance->currentLevelName;
    if (level == levels::drosk4) return;
    if (level == levels::drosk5) {
        AddItem(shotgunItem);
        AddItem(electricBatonItem);
        GetWeaponButtonsState();
        TakeShotgun();
        return;
    }
    // The counts are read first, because AddItems fills the backpack by them.
    GetSaveAmountItem();
    GetSaveLeftItem();
    GetSaveRightItem();
    UpdateAmountHealth();
    UpdateAmountArmor();
    GetWeaponButtonsState();
    AddItems();
}

void PlayerInventory::PickUpItem(const Ref<InteractableItem>& currentInteractableItem) {
    SceneObject& lying = currentInteractableItem->Object();
    // It stays in the world until the frame ends, and a second finger must not get it again.
    if (lying.IsDoomed()) return;
    // Units are compared, not kinds: with 6 slots and 6 entries the item is refused and stays
    // where it lies.
    if (takenItemsList.Count() >= InventorySlots::instance->amountInventorySlots) {
        PlayerMessage::instance->InventoryMessage();
        UIManager::instance->PlayErrorSound();
        return;
    }

    const Asset<Item>& item = currentInteractableItem->item;
    lying.Destroy();
    // A further axe leaves the world but adds no entry, cell or count.
    if (item.Address() == "Axe" && amountAxe != 0) return;
    // An inert kind or an unknown key skips the count and the report, yet still gets its entry and
    // cell below.
    if (const ItemKind* kind = FindUsableKind(item.Address())) {
        Count(*kind, +1);
        if (kind->key == "ID Card 1") ArmCardTrigger(GetWorld());
        ReportPickUp(*kind);
    }
    AddItem(item);
    PlayTakeItemSound();
}

void PlayerInventory::AddItem(const Asset<Item>& item) {
    // Raised before the list changes, so that entries and cells stay matched.
    if (!item) RaiseEmptyReference();
    takenItemsList.push_back(item);
    InventorySlots::instance->AddItem(item);
    if (std::ranges::count(foundItemsList, item.Address()) == 0) foundItemsList.push_back(item.Address());
}

bool PlayerInventory::Carries(const Asset<Item>& item) const {
    return std::ranges::count(takenItemsList, item) > 0;
}

void PlayerInventory::Count(const ItemKind& kind, int change) {
    // Added as it stands, with no floor at zero, and before the weapon buttons are updated.
    this->*kind.amount += change;
    if (kind.role == ItemKind::Role::weapon) ShowNextButtonBeside(kind.key);
}

void PlayerInventory::Grant(const ItemKind& kind) {
    AddItem(this->*kind.item);
    Count(kind, +1);
    // Last, so that the number stored is the one just raised.
    StoreCount(kind);
}

void PlayerInventory::TakeLeftItem(const Ref<SceneObject>& takenItem) {
    // Bound before the hand is emptied: Release sets the hand's reference to null, and takenItem
    // would be null with it if it were that same reference.
    SceneObject& model = *takenItem;
    NotTakeLeftItem();
    Hold(takenLeftItem, model, leftHand);
    PlayTakeItemSound();
}

void PlayerInventory::TakeRightItem(const Ref<SceneObject>& takenItem) {
    SceneObject& model = *takenItem;
    NotTakeRightItem();
    Hold(takenRightItem, model, rightHand);
    PlayTakeItemSound();
}

void PlayerInventory::NotTakeLeftItem() {
    // Tested before Release, after which the hand is empty and the lighter could no longer be
    // recognised.
    if (InLeftHand(lighter)) amountLighterChargeText->SetEnabled(false);
    Release(takenLeftItem, leftHand);
}

void PlayerInventory::NotTakeRightItem() {
    // The reload is ended while the gun is still in the hand, since CancelReload works on the held
    // gun.
    CancelReload();
    Release(takenRightItem, rightHand);
}

void PlayerInventory::PlayOpenInventorySound() {
    inventorySound->PlayOnce(openInventoryClips[Dice().Below(openInventoryVariants)]);
}

}  // namespace game
