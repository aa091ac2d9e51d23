/*
 * Moves its object onto an item of the scene in each frame in which it is the marker's target.
 */
#include "game/wiring/ItemFollower.h"

#include "engine/assets/Assets.h"
#include "game/level/Markers.h"

namespace game {

void ItemFollower::Describe(Type<ItemFollower>& type) { type.FIELD(item).FIELD(lying); }

void ItemFollower::OnFrame() {
    if (Markers::instance->markerTarget.Get() != &Object()) return;
    if (!lying) {
        for (InteractableItem* each : GetWorld().Root().FindAllInTree<InteractableItem>()) {
            // The loop goes on after a match, so the last one found wins.
            if (each->item == item) lying = each;
        }
    }
    if (lying) Object().SetPosition(lying->Object().Position());
}

}  // namespace game
