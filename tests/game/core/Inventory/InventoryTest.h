#pragma once

#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "support/GameTest.h"

namespace game {

class InventoryTest : public GameTest {
protected:
    using Stored = std::initializer_list<std::pair<std::string_view, int>>;
    using Keys = std::vector<std::string>;

    /// Starts the Test Room from those "Amount ..." keys, and waits for the cells.
    void Start(Stored amounts = {}) {
        for (const auto& [name, amount] : amounts) Play(R"(store "Amount {}" {})", name, amount);
        Play("load \"Test Room\"\nframes 3");
    }

    static PlayerInventory& Inventory() { return *PlayerInventory::instance; }

    static Keys Entries() {
        Keys keys;
        for (const Asset<Item>& item : Inventory().takenItemsList) keys.push_back(item.Address());
        return keys;
    }

    Keys Cells() {
        Keys keys;
        for (const ItemSlot* cell : GetWorld().Root().FindAllInTree<ItemSlot>()) {
            if (!cell->Object().IsDoomed()) keys.push_back(cell->item.Address());
        }
        return keys;
    }

    std::vector<InteractableItem*> Lying() { return GetWorld().Root().FindAllInTree<InteractableItem>(); }

    /// Lays one in the world, and tries to pick it up.
    void PickUp(std::string_view key) {
        Play(R"(spawn "Items/{}" 5 1 5)", key);
        Inventory().PickUpItem(Lying().back());
        Play("frames 1");
    }
};

}  // namespace game
