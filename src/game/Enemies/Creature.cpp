/*
 * Clamps a creature's numbers to 0 or more and derives its damage from its level.
 */
#include "game/Enemies/Creature.h"

#include "engine/assets/Assets.h"

namespace game {

void Creature::Describe(Type<Creature>& type) {
    type.Extends<Enemy>().FIELD(level).FIELD(amountDamage).OPERATION(SetDamage).OPERATION(Die);
}

void Creature::SetUp(int& identifier) {
    for (int* value : {&identifier, &level, &amountDamage}) *value = std::max(*value, 0);
    SetDamage();
}

void Creature::SetDamage() {
    constexpr int damagePerLevel = 5;
    // Level 3 gives 15; level 0 keeps the amount already set.
    if (level != 0) amountDamage = damagePerLevel * std::max(level, 1);
}

void Creature::Die() {
    if (BeginDying()) Perish();
}

}  // namespace game
