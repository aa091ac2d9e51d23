#pragma once

#include "engine/graphics/Texture.h"
#include "game/Prelude.h"

namespace game {

/// What the backpack shows of one kind of item. The asset's address is the key that all rules compare.
struct Item {
    static constexpr AssetKind kind{"items", ".yaml"};
    static void Describe(Type<Item>& type);

    std::string nameRU = "Имя Предмета";
    std::string nameEN = "Item Name";
    std::string infoRU = "Описание Предмета";
    std::string infoEN = "Item Info";
    Asset<Texture> icon;
};

/// An item that lies in the world. It goes on the object whose collider the aim ray meets.
class InteractableItem : public Component {
public:
    static void Describe(Type<InteractableItem>& type);

    Asset<Item> item;

private:
    void Validate() const override;
    void OnStart() override;
};

}  // namespace game
