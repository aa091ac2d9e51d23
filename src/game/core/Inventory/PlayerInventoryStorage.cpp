#include <algorithm>

#include "engine/platform/Preferences.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {
namespace {

// A stored number may be anything, so each is brought between 0 and a bound that no play reaches.

/// Each unit costs a cell at the start of a level, and the largest backpack has 18 places.
constexpr int mostUnits = 20;
/// Of rounds, wear, armour and fuel: leaves the sums that are made with them far from overflow.
constexpr int mostSupplies = 99'999;

/// A stored number other than the count of a kind.
template <class T>
struct Supply {
    std::string_view key;
    T InventoryCounts::*amount;
    T most = mostSupplies;
};

constexpr std::array<Supply<int>, 9> wholeSupplies{{
    {"Amount Health", &InventoryCounts::amountHealth, fullHealth},
    {"Amount Armor", &InventoryCounts::amountArmor},
    {"Amount Axe Hits", &InventoryCounts::amountAxeHits},
    {"Amount Pistol Bullets", pistolGun.magazine, pistolGun.capacity},
    {"Amount Pistol Spare Bullets", pistolGun.spare},
    {"Amount Revolver Bullets", revolverGun.magazine, revolverGun.capacity},
    {"Amount Revolver Spare Bullets", revolverGun.spare},
    {"Amount Shotgun Bullets", shotgunGun.magazine, shotgunGun.capacity},
    {"Amount Shotgun Spare Bullets", shotgunGun.spare},
}};

constexpr std::array<Supply<float>, 2> fluidSupplies{{
    {"Amount Lighter Charge", &InventoryCounts::amountLighterCharge},
    {"Amount Сhainsaw Fuel", &InventoryCounts::amountСhainsawFuel},
}};

constexpr std::string_view leftHandKey = "Left Item Saved Name";
constexpr std::string_view rightHandKey = "Right Item Saved Name";

std::string CountKey(const ItemKind& kind) { return fmt::format("Amount {}", kind.key); }

/// Written so that a float that is not a number comes out as 0.
template <class T>
void TakeOver(T& amount, std::optional<T> stored, T most) {
    if (stored) amount = *stored > 0 ? std::min(*stored, most) : 0;
}

/// The kind to hold again in the hand of that role, or none.
const ItemKind* HeldAgain(std::string_view savedName, ItemKind::Role role) {
    const ItemKind* kind = FindKind(savedName);
    return kind && kind->role == role && kind->Is(ItemKind::heldAgain) ? kind : nullptr;
}

void SaveHand(Preferences& preferences, std::string_view key, const Ref<SceneObject>& model,
              std::string& savedName) {
    if (!model) return preferences.Delete(key);
    savedName = model->Name();
    preferences.SetString(key, savedName);
}

}  // namespace

void PlayerInventory::GetSaveAmountItem() {
    const auto& preferences = Use<Preferences>();
    for (const ItemKind& kind : ItemKinds()) {
        if (kind.Is(ItemKind::stored))
            TakeOver(this->*kind.amount, preferences.GetInt(CountKey(kind)), mostUnits);
    }
    for (const auto& [key, amount, most] : wholeSupplies)
        TakeOver(this->*amount, preferences.GetInt(key), most);
    for (const auto& [key, amount, most] : fluidSupplies)
        TakeOver(this->*amount, preferences.GetFloat(key), most);
}

void PlayerInventory::GetSaveLeftItem() {
    const auto stored = Use<Preferences>().GetString(leftHandKey);
    if (!stored) return;
    leftItemSavedName = *stored;
    amountLighterChargeText->SetEnabled(false);
    if (const ItemKind* kind = HeldAgain(*stored, ItemKind::Role::tool)) Take(*kind);
}

void PlayerInventory::GetSaveRightItem() {
    const auto stored = Use<Preferences>().GetString(rightHandKey);
    if (!stored) return;
    rightItemSavedName = *stored;
    if (const ItemKind* kind = HeldAgain(*stored, ItemKind::Role::weapon)) Take(*kind);
}

void PlayerInventory::AddItems() {
    for (const ItemKind& kind : ItemKinds()) {
        if (!kind.Is(ItemKind::packed)) continue;
        // Counted down on a copy: an overflowing backpack lowers the count itself meanwhile.
        for (int left = this->*kind.amount; left > 0; --left) AddItem(this->*kind.item);
    }
}

void PlayerInventory::SaveItems() {
    auto& preferences = Use<Preferences>();
    for (const ItemKind& kind : ItemKinds()) {
        if (kind.Is(ItemKind::stored)) StoreCount(kind);
    }
    for (const auto& supply : wholeSupplies) preferences.SetInt(supply.key, this->*supply.amount);
    for (const auto& supply : fluidSupplies) preferences.SetFloat(supply.key, this->*supply.amount);
    SaveHand(preferences, leftHandKey, takenLeftItem, leftItemSavedName);
    SaveHand(preferences, rightHandKey, takenRightItem, rightItemSavedName);
}

void PlayerInventory::StoreSupply(int InventoryCounts::*amount) const {
    for (const auto& supply : wholeSupplies) {
        if (supply.amount == amount) Use<Preferences>().SetInt(supply.key, this->*amount);
    }
}

void PlayerInventory::StoreSupply(float InventoryCounts::*amount) const {
    for (const auto& supply : fluidSupplies) {
        if (supply.amount == amount) Use<Preferences>().SetFloat(supply.key, this->*amount);
    }
}

void PlayerInventory::StoreCount(const ItemKind& kind) const {
    Use<Preferences>().SetInt(CountKey(kind), this->*kind.amount);
}

}  // namespace game
