#pragma once

#include "game/Prelude.h"

namespace game {

/// Swaps the backpack's grid for a panel of products, and back.
class ShopPanel2 : public Component {
public:
    static inline Ref<ShopPanel2> instance;  ///< The last one created.
    static void Describe(Type<ShopPanel2>& type);

    void OpenShopPanel2(bool opened);

private:
    void OnCreate() override { instance = *this; }

    Ref<SceneObject> shopPanel2;
    Ref<SceneObject> inventoryUIPanel;
    Ref<SceneObject> backpackButton1;  ///< The toggle's look while the products show.
    Ref<SceneObject> backpackButton2;
};

}  // namespace game
