#include "game/core/Player/Weapons/PlayerWeapon.h"

#include "engine/assets/Assets.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {

void PlayerWeapon::Describe(Type<PlayerWeapon>& type) { type.FIELD(thisWeapon).OPERATION(AttackStateFalse); }

void PlayerWeapon::AttackStateFalse() { PlayerTrigger::instance->attackState = false; }

}  // namespace game
