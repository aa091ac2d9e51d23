#pragma once

#include <cstdint>
#include <span>

#include "game/core/Inventory/InventoryCounts.h"
#include "game/core/Inventory/InventoryThings.h"

namespace game {

/// A row of the one table from which picking up, saving, loading, taking, removing and dropping follow.
struct ItemKind {
    /// What taking it from the backpack does.
    enum class Role : std::uint8_t {
        tool,        ///< Goes to the left hand.
        weapon,      ///< Goes to the right hand; see Weapons.h.
        consumable,  ///< Heals at once.
        inert,       ///< Nothing. It fills a place, but is neither counted nor ever dropped.
    };

    /// What becomes of it from one level to the next.
    enum Keeping : std::uint8_t {
        stored = 1,     ///< Its count is saved.
        packed = 2,     ///< A level starts with as many in the backpack as its count says.
        heldAgain = 4,  ///< If it was in a hand when saved, it is there again.
    };

    std::string_view key;
    Role role;
    int keeping;
    int InventoryCounts::*amount;
    Ref<SceneObject> InventoryThings::*model;
    Asset<Item> InventoryThings::*item;
    AssetAddress<Template> InventoryThings::*prefab;

    bool Is(Keeping flag) const { return (keeping & flag) != 0; }
};

/// In the order of the backpack's cells at the start of a level.
std::span<const ItemKind> ItemKinds();

/// None for a key that no rule knows.
const ItemKind* FindKind(std::string_view key);
/// As `FindKind`, but none for an inert kind too.
const ItemKind* FindUsableKind(std::string_view key);
/// Raises a `Fault` for a key that no rule knows.
const ItemKind& KindOf(std::string_view key);

}  // namespace game
