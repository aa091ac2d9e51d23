/*
 * Turns an item picked in the inventory into its effect: a weapon or tool goes to a hand, a
 * consumable is used up at once. `RemoveItem` is the common way out of the backpack, for things
 * used up as well as things dropped. A drop loads its prefab asynchronously, and if nothing could
 * be spawned, `Restore` gives the item back.
 */
#include <algorithm>

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {
namespace {

struct Consumable {
    std::string_view key;
    int health;
    int sound;
};

constexpr std::array<Consumable, 3> consumables{{
    {"Beef Tin", 30, 0},
    {"Medkit", 100, 1},
    {"Water Bottle", 25, 2},
}};

constexpr int spadeSound = 3;

}  // namespace

void PlayerInventory::TakeItem(const Asset<Item>& item) {
    if (const ItemKind* kind = FindUsableKind(item.Address())) Take(*kind);
}

void PlayerInventory::Take(const ItemKind& kind) {
    if (kind.role == ItemKind::Role::weapon) return TakeWeapon(kind.key);
    if (kind.role == ItemKind::Role::consumable) return Consume(kind.key);

    TakeLeftItem(this->*kind.model);
    // Other tools end here; the charge label and the opening clip belong to the lighter alone.
    if (!InLeftHand(lighter)) return;
    amountLighterChargeText->SetEnabled(true);
    if (amountLighterCharge > 0) lighter->Get<ClipPlayer>().Play("Lighter Open");
}

void PlayerInventory::NotTakeItem(const Asset<Item>& item) {
    if (const ItemKind* kind = FindUsableKind(item.Address())) PutAway(*kind);
}

void PlayerInventory::PutAway(const ItemKind& kind) {
    kind.role == ItemKind::Role::weapon ? PutWeaponAway(kind.key) : NotTakeLeftItem();
}

void PlayerInventory::RemoveItem(const Asset<Item>& item, int spawnState) {
    const ItemKind* kind = FindUsableKind(item.Address());
    const auto entry = std::ranges::find(takenItemsList, item);
    // Erases one entry only, so further items of the same kind stay in the list.
    if (entry != takenItemsList.end()) takenItemsList.erase(entry);
    if (!kind) return;

    Count(*kind, -1);
    if (InLeftHand(this->*kind->model) || InRightHand(this->*kind->model)) PutAway(*kind);
    // Zero means the item is used up and leaves nothing in the world; other values drop it.
    if (spawnState != 0) SpawnItem(this->*kind->prefab, this->*kind->model);
}

Task PlayerInventory::SpawnItem(AssetAddress<Template> itemPrefab, Ref<SceneObject> itemObject) {
    const Load<Template> load = handleItemPrefab = Use<Assets>().Request(itemPrefab);
    co_await load;
    // Stays false both when the prefab yields no result and when `Spawn` does not complete, so
    // both cases lead to `Restore`.
    bool dropped = false;
    if (load.Result()) {
        Guard([&] {
            // The position is read after the load, so the item appears where its model is by then.
            Use<Scenes>().Spawn(load.Result(), itemObject->Position(), itemObject->Rotation());
            dropped = true;
        });
    }
    if (dropped) co_return;

    const std::span<const ItemKind> kinds = ItemKinds();
    const auto kind = std::ranges::find_if(kinds, [&](const ItemKind& each) {
        return (this->*each.prefab).address == itemPrefab.address && this->*each.model == itemObject;
    });
    if (kind != kinds.end()) Restore(*kind);
}

// Not through `AddItem`: an overflowing backpack would try to drop it again, for ever.
void PlayerInventory::Restore(const ItemKind& kind) {
    // Reverses `RemoveItem`, which had already lowered the count and erased the list entry before
    // the load began.
    Count(kind, +1);
    takenItemsList.push_back(this->*kind.item);
    InventorySlots::instance->MakeItemSlot(this->*kind.item);
}

void PlayerInventory::Consume(std::string_view key) {
    const auto found = std::ranges::find(consumables, key, &Consumable::key);
    // Thrown before health or counts change, so a consumable without a row here is not lost.
    if (found == consumables.end()) throw Fault("\"{}\" is eaten, but nothing says what it gives", key);
    const Consumable& consumable = *found;
    AddHealth(consumable.health);
    UseUp(this->*KindOf(key).item);
    PlayUseItemSound(consumable.sound);
}

void PlayerInventory::UseUp(const Asset<Item>& item) {
    RemoveItem(item, 0);
    InventorySlots::instance->FindAndDestroyItemSlot(item.Address());
}

void PlayerInventory::UseKey() {
    if (InLeftHand(key1)) {
        UseUp(key1Item);
    } else if (InLeftHand(key2)) {
        UseUp(key2Item);
    }
}

void PlayerInventory::UseCrowbar() { crowbar->Get<Animator>().SetTrigger("Crowbar Use"); }

void PlayerInventory::UseSpade() {
    spade->Get<Animator>().Play("Spade Use");
    PlayUseItemSound(spadeSound);
}

}  // namespace game
