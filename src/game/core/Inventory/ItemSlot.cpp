/*
 * Lets a cell make itself the panel's selection, and a closed place switch on the shop's toggle if
 * the scene has that button.
 */
#include "game/core/Inventory/ItemSlot.h"

#include "engine/assets/Assets.h"
#include "game/core/Inventory/InventorySlots.h"

namespace game {

void ItemSlot::Describe(Type<ItemSlot>& type) {
    type.FIELD(item).FIELD(icon).FIELD(selectItemImage).OPERATION(SelectItemSlot);
}

void ItemSlot::SelectItemSlot() {
    InventorySlots& panel = *InventorySlots::instance;
    // The reset comes first: afterwards it would hide the new frame and clear the text that
    // InfoItem writes.
    panel.ResetSelectedSlots();
    ShowAsSelected(*selectItemImage, true);
    panel.InfoItem(*this);
}

void InventoryClosedSlot::Describe(Type<InventoryClosedSlot>& type) {
    type.FIELD(shopButton).OPERATION(OpenShopPanel2);
}

void InventoryClosedSlot::OpenShopPanel2() {
    shopButton = GetWorld().FindByName("Product Shop Button");
    if (shopButton) shopButton->Get<Toggle>().SetOn(true);
}

}  // namespace game
