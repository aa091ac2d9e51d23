#pragma once

#include "game/core/Inventory/Item.h"

namespace game {

/// A marker's target that stays on an item wherever it lies, also after the player has thrown it away.
class ItemFollower : public Component {
public:
    static void Describe(Type<ItemFollower>& type);

private:
    void OnFrame() override;

    Asset<Item> item;
    Ref<InteractableItem> lying;
};

}  // namespace game
