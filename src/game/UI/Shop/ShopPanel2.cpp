/*
 * One flag drives four objects, so the products always appear with the first backpack button and
 * the inventory with the second, never mixed.
 */
#include "game/UI/Shop/ShopPanel2.h"

#include "engine/assets/Assets.h"

namespace game {

void ShopPanel2::Describe(Type<ShopPanel2>& type) {
    type.FIELD(shopPanel2).FIELD(inventoryUIPanel).FIELD(backpackButton1).FIELD(backpackButton2);
    type.OPERATION(OpenShopPanel2);
}

void ShopPanel2::OpenShopPanel2(bool opened) {
    shopPanel2->SetActive(opened);
    inventoryUIPanel->SetActive(!opened);
    backpackButton1->SetActive(opened);
    backpackButton2->SetActive(!opened);
}

}  // namespace game
