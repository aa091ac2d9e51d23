/*
 * Carries out the aim's attacks with whatever the right hand holds. `CheckTakenWeapon` tries a
 * blade within reach, then a held gun, then the chainsaw within reach, and `Shot` goes through the
 * first two of these for the fire button. Both end in `Strike` or `Fire`, which set `attackState`
 * and so keep further attacks out until it is cleared. A gun deals its damage at once, whereas a
 * blade's blow only starts an animation here. The models and counts live in `PlayerInventory` and
 * are reached through member pointers.
 */
#include <algorithm>
#include <array>

#include "game/Enemies/EnemyPart.h"
#include "game/UI/Settings/Settings.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerCamera.h"
#include "game/core/Player/PlayerTrigger.h"
#include "game/core/Player/Weapons/Chainsaw.h"
#include "game/core/Player/Weapons/FireWeapon.h"

namespace game {
namespace {

using Inventory = PlayerInventory;

// Values of `Settings::shotButtonState`.
constexpr int gunsFireByThemselves = 0;
// Mode 0 lets guns and blades attack by themselves, 1 only the blades, 2 neither.
constexpr int bladesWaitForButton = 2;

constexpr Color white{1};
constexpr Color red{1, 0, 0, 1};
constexpr float hitMarkerSeconds = 0.1F;
constexpr float misfireDelay = 1.0F;

int ButtonMode() { return Settings::instance->shotButtonState; }

/// The shotgun's reticle and hit marker are wider than the others'.
bool Scatters(const Gun& gun) { return &gun == &shotgunGun; }
int SpriteOf(const Gun& gun) { return Scatters(gun) ? 1 : 0; }

}  // namespace

// Members are named by pointer to member, so the table can be a compile-time constant and is
// applied to the inventory instance at each call.
struct PlayerTrigger::Blade {
    Ref<SceneObject> Inventory::*model;
    const char* trigger;
    int Inventory::*hitsLeft = nullptr;  ///< None if it never wears out.
};

// The first match in table order wins. The table is static because the result points into it; null
// means that none of these blades is in the right hand.
const PlayerTrigger::Blade* PlayerTrigger::HeldBlade() {
    static constexpr auto blades = std::to_array<Blade>({
        {&Inventory::axe, "Axe Attack", &Inventory::amountAxeHits},
        {&Inventory::crowbar, "Crowbar Attack"},
        {&Inventory::electricBaton, "Electric Baton Attack"},
    });
    const Inventory& inventory = *Inventory::instance;
    const auto* held =
        std::ranges::find_if(blades, [&](const Blade& blade) { return InRightHand(inventory.*blade.model); });
    return held == blades.end() ? nullptr : held;
}

// `IsInReach` is a strict comparison: with the default reach of 1.5, a blade gets the red reticle
// at 1.4, but at 1.5 it falls through to the plain one.
void PlayerTrigger::CheckTakenWeapon() {
    const Ref<SceneObject>& chainsaw = Inventory::instance->chainsaw;
    if (const Blade* blade = HeldBlade(); blade && IsInReach()) {
        ShowWeaponReticle(0, red);
        if (ButtonMode() != bladesWaitForButton) Strike(*blade);
    } else if (const Gun* gun = Inventory::instance->HeldGun()) {
        ShowWeaponReticle(SpriteOf(*gun), red);
        if (ButtonMode() == gunsFireByThemselves && CanFire(*gun)) {
            Fire(*gun);
        } else {
            // Reached also in the middle of a shot, during a reload or when guns wait for the
            // button, so `CheckMisfire` tests the ammunition itself.
            CheckMisfire(*gun);
        }
    } else if (InRightHand(chainsaw) && IsInReach()) {
        ShowWeaponReticle(0, red);
        // The chainsaw starts in every button mode; calling this again while it runs changes
        // nothing.
        chainsaw->Get<Сhainsaw>().AttackStart();
    } else {
        SetActiveAim(plainReticle);
        ChainsawStop();
    }
}

void PlayerTrigger::Shot() {
    if (const Blade* blade = HeldBlade(); blade && IsInReach() && ButtonMode() == bladesWaitForButton) {
        // The stored distance belongs to the latest target, so `gunpointState` has to confirm that
        // an enemy is aimed at now.
        if (gunpointState) Strike(*blade);
    } else if (const Gun* gun = Inventory::instance->HeldGun()) {
        // Unlike a blade, a gun answers the button without an enemy in its sights.
        if (CanFire(*gun)) {
            Fire(*gun);
        } else {
            CheckMisfire(*gun);
        }
    }
}

void PlayerTrigger::ShowIdleReticle() {
    // With the gun pressed against a wall the plain reticle is shown instead.
    if (const Gun* gun = Inventory::instance->HeldGun(); gun && !triggerEnterState) {
        ShowWeaponReticle(SpriteOf(*gun), white);
    } else {
        SetActiveAim(plainReticle);
    }
}

void PlayerTrigger::ShowWeaponReticle(int sprite, Color tint) {
    SetActiveAim(weaponReticle);
    SetImageAim2(aim2Sprites[sprite], tint);
}

void PlayerTrigger::Strike(const Blade& blade) {
    const Inventory& inventory = *Inventory::instance;
    // An axe with 1 hit left still strikes, with 0 it does not. The count is only read here, not
    // lowered.
    if (attackState || (blade.hitsLeft && inventory.*blade.hitsLeft < 1)) return;
    attackState = true;
    (inventory.*blade.model)->Get<Animator>().SetTrigger(blade.trigger);
}

bool PlayerTrigger::CanFire(const Gun& gun) const {
    const Inventory& inventory = *Inventory::instance;
    return !attackState && !inventory.weaponReloadState && inventory.*gun.magazine >= 1;
}

// The magazine is lowered without a test, so callers must ask `CanFire` first.
void PlayerTrigger::Fire(const Gun& gun) {
    Inventory& inventory = *Inventory::instance;
    attackState = true;
    // Each shot arms the dry click again, so it can sound once after the last round.
    misfireState = true;
    const int roundsLeft = --(inventory.*gun.magazine);
    auto& animator = (inventory.*gun.model)->Get<Animator>();
    animator.SetTrigger(gun.shotTrigger);
    // `roundsLeft` is the count after the shot: a pistol with 1 round gets 0 here and sets both
    // triggers.
    if (&gun == &pistolGun && roundsLeft == 0) animator.SetTrigger("Pistol Empty");
    playerCamera->Shake();
    // A miss has already cost the round and shaken the camera.
    if (!gunpointState) return;

    GetDamageEnemy(inventory.*gun.headDamage, inventory.*gun.bodyDamage);
    FlashHitMarker(Scatters(gun) ? aim2_2Hit : aim2_1Hit);
    SpawnBlood();
}

void PlayerTrigger::CheckMisfire(const Gun& gun) {
    const Inventory& inventory = *Inventory::instance;
    // Both counts must be 0: an empty magazine with 5 spare rounds stays silent, as the gun can
    // still be reloaded.
    if (!misfireState || inventory.*gun.magazine != 0 || inventory.*gun.spare != 0) return;
    // Cleared first, so that repeated calls schedule one click only. The guns share this flag.
    misfireState = false;
    // The pistol clicks for all three guns, so its source must be one that is never hidden.
    inventory.pistol->Get<FireWeapon>().CallLater("PlayMisfireSound", misfireDelay);
}

// The marker is taken by value because the coroutine needs it again after the wait.
Routine PlayerTrigger::FlashHitMarker(Ref<SceneObject> marker) {
    marker->SetActive(true);
    co_await Seconds{hitMarkerSeconds};
    marker->SetActive(false);
}

void PlayerTrigger::ChainsawStop() {
    const Ref<SceneObject>& model = Inventory::instance->chainsaw;
    // `AttackEnd` clears the shared `attackState`, so without this test a blow or shot of another
    // weapon would lose its lock.
    if (!InRightHand(model)) return;
    auto& chainsaw = model->Get<Сhainsaw>();
    // A barricade being cut keeps the saw running even though no enemy is in reach.
    if (chainsaw.cuttingBarricadeState) return;
    chainsaw.AttackEnd();
    chainsaw.sparks->Stop();
}

void PlayerTrigger::GetDamageEnemy(int headDamage, int bodyDamage) {
    if (gunpointState && currentEnemyPart) currentEnemyPart->GetDamage(headDamage, bodyDamage);
}

void PlayerTrigger::SpawnBlood() {
    // Turned back towards the ray's start before the blood is placed below it.
    raycastEndPointer->LookAt(raycastStartPoint->Position());
    SpawnBloodUnder(*raycastEndPointer);
}

}  // namespace game
