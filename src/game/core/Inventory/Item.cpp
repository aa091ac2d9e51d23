/*
 * Registers the fields of an item asset and of an item lying in the world, which must have its
 * asset and gets a pick volume on start.
 */
#include "game/core/Inventory/Item.h"

#include "engine/assets/Assets.h"
#include "game/core/Player/PickVolume.h"

namespace game {

void Item::Describe(Type<Item>& type) {
    type.FIELD(nameRU).FIELD(nameEN).FIELD(infoRU).FIELD(infoEN).FIELD(icon);
}

void InteractableItem::Describe(Type<InteractableItem>& type) { type.FIELD(item); }

void InteractableItem::OnStart() { AddPickVolume(Object()); }

void InteractableItem::Validate() const {
    if (!item) throw Fault("an InteractableItem needs its 'item'");
}

}  // namespace game
