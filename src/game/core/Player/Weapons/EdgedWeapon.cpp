/*
 * Strikes an enemy with a hand-held blade, at most once for each arming. A sphere is swept along
 * the blade's path in each frame, and the enemy part it meets, if there is one, is kept in
 * currentEnemyPart. When a part is found while damageTriggerState is set, the frame disarms the
 * blade, deals the damage for the kind of weapon, then plays a kick sound and spawns blood. The
 * arming comes from the registered operations, so the sweep itself runs whether or not a swing is
 * under way.
 */
#include "game/core/Player/Weapons/EdgedWeapon.h"

#include "engine/assets/Assets.h"
#include "engine/physics/Physics.h"
#include "game/Enemies/EnemyPart.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {

void EdgedWeapon::Describe(Type<EdgedWeapon>& type) {
    type.Extends<PlayerWeapon>();
    type.FIELD(damageTriggerState).FIELD(damageTriggerRadius).FIELD(damageTriggerTransform);
    type.FIELD(playerRaycastEndPointerTransform).FIELD(enemyLayers).FIELD(currentEnemyPart);
    type.FIELD(whooshClip).FIELD(whooshSound).FIELD(kickClips).FIELD(kickSound).FIELD(lastBladePoint);
    type.OPERATION(DamageTriggerStateTrue).OPERATION(DamageTriggerStateFalse).OPERATION(PlayWhooshSound);
    type.OPERATION(PlayKickSound).OPERATION(SpawnBlood).OPERATION(GetDamageEnemy);
}

// PlayKickSound draws an index below kickVariants, so a shorter list would be read past its end.
// Of a longer list only the first three clips are played.
void EdgedWeapon::Validate() const {
    if (kickClips.Count() < kickVariants) throw Fault("kickClips needs {} clips", kickVariants);
}

// The sweep goes first, so that the test below sees this frame's contact. The flag is cleared
// before the damage: a blade that stays inside an enemy for ten frames still deals one hit. A
// frame without contact leaves the blade armed.
void EdgedWeapon::OnFrame() {
    Sweep();
    if (!currentEnemyPart || !damageTriggerState) return;
    damageTriggerState = false;
    DealDamage();
    PlayKickSound();
    SpawnBlood();
}

// A weapon that is put away in mid-swing must not come back armed.
void EdgedWeapon::OnDisable() {
    damageTriggerState = false;
    // With no last point, the next sweep starts from where the blade is then, not from where it
    // was put away.
    lastBladePoint.reset();
}

// From where the point was a frame ago to one radius ahead of it, so that a slow frame leaves no gap.
void EdgedWeapon::Sweep() {
    const Pose& aim = PlayerTrigger::instance->Object().WorldPose();
    const Vec3 point = aim.Unapply(damageTriggerTransform->Position());
    const Vec3 from = aim.Apply(lastBladePoint.value_or(point));
    // For a blade that has not moved in the aim's space, this is just one radius along the aim's
    // forward axis.
    const Vec3 way = aim.Apply(point + axis::forward * damageTriggerRadius) - from;
    lastBladePoint = point;

    const std::optional<Hit> hit =
        Use<Physics>().CastSphere(from, damageTriggerRadius, way, glm::length(way), enemyLayers);
    // A miss clears the part, so OnFrame cannot strike one that was found in an earlier frame.
    currentEnemyPart = hit ? hit->collider->Object().Find<EnemyPart>() : nullptr;
}

void EdgedWeapon::DealDamage() {
    const PlayerInventory& inventory = *PlayerInventory::instance;
    switch (thisWeapon) {
        case Weapons::axe:
            return GetDamageEnemy(inventory.amountAxeHeadDamage, inventory.amountAxeBodyDamage);
        case Weapons::crowbar:
            return GetDamageEnemy(inventory.amountCrowbarHeadDamage, inventory.amountCrowbarBodyDamage);
        case Weapons::electricBaton:
            return GetDamageEnemy(inventory.amountElectricBatonHeadDamage,
                                  inventory.amountElectricBatonBodyDamage);
        default: return;
    }
}

// Needs currentEnemyPart to be set, which OnFrame has checked by the time DealDamage gets here.
void EdgedWeapon::GetDamageEnemy(int headDamage, int bodyDamage) {
    currentEnemyPart->GetDamage(headDamage, bodyDamage);
}

void EdgedWeapon::PlayKickSound() { kickSound->PlayOnce(kickClips[Dice().Below(kickVariants)]); }

void EdgedWeapon::SpawnBlood() {
    PlayerTrigger::instance->SpawnBloodUnder(*playerRaycastEndPointerTransform);
}

}  // namespace game
