#include "game/core/Player/Weapons/PlayerWeapon.h"

#include "engine/assets/Assets.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {

void PlayerWeapon::Describe(Type<PlayerWeapon>& type) { type.FIELD(thisWeapon).OPERATION(AttackStateFalse); }

// Hiding the hands, as a cutscene does, stops the clip whose event would have ended an attack or a reload.
void PlayerWeapon::OnEnable() {
    if (PlayerTrigger::instance) AttackStateFalse();
    if (PlayerInventory::instance) PlayerInventory::instance->CancelReload();
}

void PlayerWeapon::AttackStateFalse() { PlayerTrigger::instance->attackState = false; }

}  // namespace game
