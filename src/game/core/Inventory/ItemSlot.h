#pragma once

#include "engine/ui/Image.h"
#include "game/core/Inventory/Item.h"

namespace game {

/// The cell of one carried unit.
class ItemSlot : public Component {
public:
    static void Describe(Type<ItemSlot>& type);

    void SelectItemSlot();

    Asset<Item> item;
    Ref<Image> icon;
    Ref<SceneObject> selectItemImage;  ///< The frame that shows while it is selected.
};

/// A place of the backpack that is still to be bought.
class InventoryClosedSlot : public Component {
public:
    static void Describe(Type<InventoryClosedSlot>& type);

    void OpenShopPanel2();

private:
    Ref<SceneObject> shopButton;
};

}  // namespace game
