/*
 * Lets out a cloud when the player walks in while `fightState` is set, and ends it with a delayed
 * call by name.
 */
#include "game/Enemies/Snooplian.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Colliders.h"

namespace game {

void Snooplian::Describe(Type<Snooplian>& type) {
    type.Extends<Creature>().FIELD(thisSnooplian).FIELD(fightState).FIELD(PSAttackSnooplian);
    type.FIELD(PSDieEnemy).OPERATION(PSAttackSnooplianFalse);
}

void Snooplian::OnTriggerEnter(Collider& other) {
    constexpr float cloudSeconds = 5.0F;
    if (!other.HasTag("Player") || !fightState || !Object().Get<CapsuleCollider>().Enabled()) return;
    ShowCloud(true);
    CallLater("PSAttackSnooplianFalse", cloudSeconds);
}

void Snooplian::ShowCloud(bool shown) {
    // Collider and cloud swap states, so entering cannot restart the five seconds while the cloud
    // is out.
    Object().Get<CapsuleCollider>().SetEnabled(!shown);
    PSAttackSnooplian->SetActive(shown);
}

void Snooplian::Perish() {
    Leave(PSDieEnemy, Object());
    CountKill();
    Object().Destroy();
}

}  // namespace game
