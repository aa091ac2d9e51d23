/*
 * Keeps the constant table that gives each kind of item its role, its keeping flags and the member
 * pointers to its count, model, asset and template, and finds rows by key. Through the pointers,
 * one loop or function in PlayerInventory can serve every kind without a branch for each. The
 * lookups search the table in order and return its own rows, which stay valid for as long as the
 * program runs.
 */
#include "game/core/Inventory/ItemKinds.h"

#include <algorithm>
#include <array>

#include "engine/base/Errors.h"

namespace game {
namespace {

using enum ItemKind::Role;
using Counts = InventoryCounts;

constexpr int leftBehind = 0;
constexpr int carriedOn = ItemKind::stored | ItemKind::packed;
// The flags add up to 1 | 2 | 4 = 7 here and to 3 in carriedOn, so Is(heldAgain) is true for "Axe"
// and false for "Spade".
constexpr int carriedInHand = carriedOn | ItemKind::heldAgain;

// THINGS(axe) yields pointers to axe, axeItem and axePrefab, so the three members of a kind must
// share one stem.
#define THINGS(name) &InventoryThings::name, &InventoryThings::name##Item, &InventoryThings::name##Prefab

// The size is written out: a row too many does not compile, while a row too few leaves an empty
// one with null member pointers.
constexpr std::array<ItemKind, 28> kinds{{
    {"Accumulator", tool, ItemKind::heldAgain, &Counts::amountAccumulator, THINGS(accumulator)},
    {"Axe", weapon, carriedInHand, &Counts::amountAxe, THINGS(axe)},
    {"Battery", tool, carriedInHand, &Counts::amountBattery, THINGS(battery)},
    {"Beef Tin", consumable, carriedOn, &Counts::amountBeefTin, THINGS(beefTin)},
    {"Canister", tool, carriedInHand, &Counts::amountCanister, THINGS(canister)},
    {"CD 1", tool, carriedInHand, &Counts::amountCD1, THINGS(CD1)},
    {"Colba Cactus", tool, carriedInHand, &Counts::amountColbaCactus, THINGS(colbaCactus)},
    {"Crowbar", weapon, carriedInHand, &Counts::amountCrowbar, THINGS(crowbar)},
    {"Electric Baton", weapon, carriedInHand, &Counts::amountElectricBaton, THINGS(electricBaton)},
    {"Fuse", tool, carriedInHand, &Counts::amountFuse, THINGS(fuse)},
    {"ID Card 1", tool, leftBehind, &Counts::amountIDCard1, THINGS(IDCard1)},
    {"ID Card 2", inert, leftBehind, &Counts::amountIDCard2, THINGS(IDCard2)},
    {"Key 1", tool, carriedInHand, &Counts::amountKey1, THINGS(key1)},
    {"Key 2", inert, ItemKind::packed, &Counts::amountKey2, THINGS(key2)},
    {"Keycard", tool, carriedInHand, &Counts::amountKeycard, THINGS(keycard)},
    {"Lighter", tool, carriedInHand, &Counts::amountLighter, THINGS(lighter)},
    {"Medkit", consumable, carriedOn, &Counts::amountMedkit, THINGS(medkit)},
    {"Pistol", weapon, carriedInHand, &Counts::amountPistol, THINGS(pistol)},
    {"Revolver", weapon, carriedInHand, &Counts::amountRevolver, THINGS(revolver)},
    {"Screwdriver", tool, carriedInHand, &Counts::amountScrewdriver, THINGS(screwdriver)},
    {"Shotgun", weapon, carriedInHand, &Counts::amountShotgun, THINGS(shotgun)},
    {"Spade", tool, carriedOn, &Counts::amountSpade, THINGS(spade)},
    {"Tape", tool, carriedInHand, &Counts::amountTape, THINGS(tape)},
    {"Valve", tool, leftBehind, &Counts::amountValve, THINGS(valve)},
    {"Water Bottle", consumable, carriedOn, &Counts::amountWaterBottle, THINGS(waterBottle)},
    {"Wire", tool, carriedInHand, &Counts::amountWire, THINGS(wire)},
    {"Wirecutter", tool, carriedInHand, &Counts::amountWirecutter, THINGS(wirecutter)},
    {"Сhainsaw", weapon, carriedInHand, &Counts::amountСhainsaw, THINGS(chainsaw)},  // A Cyrillic "С".
}};

#undef THINGS

}  // namespace

std::span<const ItemKind> ItemKinds() { return kinds; }

const ItemKind* FindKind(std::string_view key) {
    const auto* found = std::ranges::find(kinds, key, &ItemKind::key);
    return found == kinds.end() ? nullptr : found;
}

const ItemKind* FindUsableKind(std::string_view key) {
    // An inert row is treated like a miss, which keeps such items out of the counting in
    // PickUpItem.
    const ItemKind* kind = FindKind(key);
    return kind && kind->role != inert ? kind : nullptr;
}

// Meant for keys that must exist, such as the literals in AddAxe and AddMedkit: a misspelt one
// raises at once instead of passing null on.
const ItemKind& KindOf(std::string_view key) {
    const ItemKind* kind = FindKind(key);
    if (!kind) throw Fault("no kind of item has the key \"{}\"", key);
    return *kind;
}

}  // namespace game
