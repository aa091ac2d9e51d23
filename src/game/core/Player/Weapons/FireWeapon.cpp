/*
 * Carries out the operations of a gun's clips: it ends the aimed reload in the inventory, fires an
 * animator trigger, and keeps slideState in step with the pistol's slide.
 */
#include "game/core/Player/Weapons/FireWeapon.h"

#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {

void FireWeapon::Describe(Type<FireWeapon>& type) {
    type.Extends<PlayerWeapon>();
    type.FIELD(shotClip).FIELD(shotSound).FIELD(misfireSound).FIELD(reloadSound).FIELD(slideSound);
    type.FIELD(slideState);
    type.OPERATION(AimReloadAnimationEnd).OPERATION(PistolReloadAnimationEnd);
    type.OPERATION(PistolEmpty).OPERATION(PistolFull).OPERATION(PlayShotSound).OPERATION(PlaySlideSound);
    type.OPERATION(PlayMisfireSound).OPERATION(PlayReloadSound).OPERATION(MachineGunShotSound);
}

void FireWeapon::AimReloadAnimationEnd() { PlayerInventory::instance->AimReloadAnimation(false); }

void FireWeapon::PistolReloadAnimationEnd() { Object().Get<Animator>().SetTrigger("Pistol Full"); }

// The flag records that there is a slide to release, which PistolFull checks.
void FireWeapon::PistolEmpty() {
    slideState = true;
    PlaySlideSound();
}

void FireWeapon::PistolFull() {
    // Without a PistolEmpty before it, or on a second call in a row, the slide's sound stays
    // silent.
    if (!slideState) return;
    slideState = false;
    PlaySlideSound();
}

}  // namespace game
