/*
 * Keeps the ammunition labels, magazines and reload state of the guns up to date. Each physics
 * step refreshes the labels and starts a reload when the held gun is empty. `ReloadWeapon` checks
 * that a reload is possible, sets the flags and hands the timing to the `Reload` routine, which
 * moves rounds from the spare count to the magazine. `CancelReload` stops that routine only
 * indirectly, through the shared counter `reloadsCancelled`.
 */
#include <algorithm>
#include <cmath>

#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {

const Gun* PlayerInventory::HeldGun() const {
    const auto* held =
        std::ranges::find_if(guns, [&](const Gun* gun) { return InRightHand(this->*gun->model); });
    return held == guns.end() ? nullptr : *held;
}

void PlayerInventory::OnPhysicsStep() {
    WriteAmmunition();
    const Gun* gun = HeldGun();
    // Asks again on every step while the magazine is empty; `ReloadWeapon` returns early if a
    // reload is running or no spare rounds are left.
    if (gun && this->*gun->magazine == 0) ReloadWeapon();
}

void PlayerInventory::WriteAmmunition() {
    // Rounded before the comparison, so burning fuel from 41.9 to 41.6 keeps the number at 42 and
    // rewrites no label.
    const auto fuel = static_cast<int>(std::lround(amountСhainsawFuel));
    const std::array numbers{amountAxeHits,         fuel,
                             amountPistolBullets,   amountPistolSpareBullets,
                             amountRevolverBullets, amountRevolverSpareBullets,
                             amountShotgunBullets,  amountShotgunSpareBullets};
    if (numbers == writtenAmmunition) return;
    writtenAmmunition = numbers;

    amountAxeHitsText->text = std::to_string(amountAxeHits);
    for (const Gun* gun : guns)
        (this->*gun->text)->text = fmt::format("{}/{}", this->*gun->magazine, this->*gun->spare);
    amountСhainsawFuelText->text = std::to_string(fuel);
}

void PlayerInventory::ReloadWeapon() {
    const Gun* gun = HeldGun();
    if (!gun || weaponReloadState || RoundsToLoad(*gun) == 0) return;
    if (PlayerTrigger::instance && PlayerTrigger::instance->attackState) return;

    PlayReloadClip(*gun);
    this->*gun->reloadState = true;
    AimReloadAnimation(true);
    Reload(gun);
}

void PlayerInventory::PlayReloadClip(const Gun& gun) {
    auto& animator = (this->*gun.model)->Get<Animator>();
    animator.SetTrigger(gun.reloadTrigger);
    if (gun.shellSeconds > 0)
        animator.SetFloat("Shotgun Reload Number", static_cast<float>(RoundsToLoad(gun)));
}

void PlayerInventory::AimReloadAnimation(bool state) {
    weaponReloadState = state;
    UIAnimator->Play(state ? "Aim Reload Play" : "Aim Reload Stop");
}

int PlayerInventory::RoundsToLoad(const Gun& gun) const {
    // A pistol with 5 of 17 rounds has room for 12; with 8 spare the result is 8. Clamping both
    // counts keeps the result from going negative.
    const int room = gun.capacity - std::clamp(this->*gun.magazine, 0, gun.capacity);
    return std::clamp(this->*gun.spare, 0, room);
}

/// Measured only now, as shots and purchases may have changed the counts since the reload began.
void PlayerInventory::LoadRounds(const Gun& gun, int most) {
    const int rounds = std::min(RoundsToLoad(gun), most);
    this->*gun.magazine += rounds;
    this->*gun.spare -= rounds;
}

Routine PlayerInventory::Reload(const Gun* gun) {
    // A cancelled routine still wakes after its wait. Comparing counts, not a flag, also tells it
    // apart from a newer reload: one begun at count 3 loads nothing once the count is 4.
    const int cancelledBefore = reloadsCancelled;
    co_await Seconds{gun->reloadSeconds};
    if (gun->shellSeconds == 0) {
        if (reloadsCancelled == cancelledBefore) LoadRounds(*gun, gun->capacity);
        co_return;
    }
    // With room and spares for three shells, the shotgun loads them about 1.0, 1.5 and 2.0 seconds
    // after the start. The count is taken anew for each shell.
    while (RoundsToLoad(*gun) > 0) {
        co_await Seconds{gun->shellSeconds};
        if (reloadsCancelled != cancelledBefore) co_return;
        LoadRounds(*gun, 1);
    }
}

// At once, and also when the same gun is taken again: hiding the model stops the clip that would have ended
// the reload, and with the backpack open no physics step comes between two swaps.
void PlayerInventory::CancelReload() {
    // Found through the right hand, so this has to run while the gun is still held.
    const Gun* gun = HeldGun();
    if (!gun || !(this->*gun->reloadState)) return;
    this->*gun->reloadState = false;
    ++reloadsCancelled;
    AimReloadAnimation(false);
}

}  // namespace game
