#pragma once

#include <array>

#include "game/core/Inventory/InventoryCounts.h"
#include "game/core/Inventory/InventoryHud.h"
#include "game/core/Inventory/InventoryThings.h"

// The rows name fields of `PlayerInventory`: `inventory.*gun.magazine`.

namespace game {

struct Gun {
    Ref<SceneObject> InventoryThings::*model;
    int InventoryCounts::*magazine;
    int InventoryCounts::*spare;
    int InventoryCounts::*headDamage;
    int InventoryCounts::*bodyDamage;
    bool InventoryCounts::*reloadState;
    Ref<Label> InventoryHud::*text;
    int capacity;
    const char* shotTrigger;
    const char* reloadTrigger;
    float reloadSeconds;        ///< Until the magazine is filled, or the first shell is picked up.
    float shellSeconds = 0.0F;  ///< For a gun that is loaded shell by shell.
};

inline constexpr Gun pistolGun{
    .model = &InventoryThings::pistol,
    .magazine = &InventoryCounts::amountPistolBullets,
    .spare = &InventoryCounts::amountPistolSpareBullets,
    .headDamage = &InventoryCounts::amountPistolHeadDamage,
    .bodyDamage = &InventoryCounts::amountPistolBodyDamage,
    .reloadState = &InventoryCounts::reloadPistolState,
    .text = &InventoryHud::amountPistolBulletsText,
    .capacity = 17,
    .shotTrigger = "Pistol Shot",
    .reloadTrigger = "Pistol Reload",
    .reloadSeconds = 2.0F,
};

inline constexpr Gun revolverGun{
    .model = &InventoryThings::revolver,
    .magazine = &InventoryCounts::amountRevolverBullets,
    .spare = &InventoryCounts::amountRevolverSpareBullets,
    .headDamage = &InventoryCounts::amountRevolverHeadDamage,
    .bodyDamage = &InventoryCounts::amountRevolverBodyDamage,
    .reloadState = &InventoryCounts::reloadRevolverState,
    .text = &InventoryHud::amountRevolverBulletsText,
    .capacity = 6,
    .shotTrigger = "Revolver Shot",
    .reloadTrigger = "Revolver Reload",
    .reloadSeconds = 2.5F,
};

inline constexpr Gun shotgunGun{
    .model = &InventoryThings::shotgun,
    .magazine = &InventoryCounts::amountShotgunBullets,
    .spare = &InventoryCounts::amountShotgunSpareBullets,
    .headDamage = &InventoryCounts::amountShotgunHeadDamage,
    .bodyDamage = &InventoryCounts::amountShotgunBodyDamage,
    .reloadState = &InventoryCounts::reloadShotgunState,
    .text = &InventoryHud::amountShotgunBulletsText,
    .capacity = 7,
    .shotTrigger = "Shotgun Shot",
    .reloadTrigger = "Shotgun Reload Start",
    .reloadSeconds = 0.5F,
    .shellSeconds = 0.5F,
};

inline constexpr std::array guns{&pistolGun, &revolverGun, &shotgunGun};

/// The weapons of a group share one place on the HUD.
enum class WeaponGroup : std::uint8_t { melee, firearms, chainsaw };

/// What the HUD shows for a kind of item that is a weapon.
struct Weapon {
    std::string_view key;
    WeaponGroup group;
    Ref<SceneObject> InventoryHud::*button;
    /// What the ammunition panel shows; none for a weapon that uses nothing up.
    Asset<Texture> InventoryHud::*sprite = nullptr;
    Ref<Label> InventoryHud::*text = nullptr;
};

/// Each group in the order in which its button cycles.
inline constexpr std::array<Weapon, 7> weapons{{
    {"Crowbar", WeaponGroup::melee, &InventoryHud::crowbarButton},
    {"Axe", WeaponGroup::melee, &InventoryHud::axeButton, &InventoryHud::amountAxeHitsSprite,
     &InventoryHud::amountAxeHitsText},
    {"Electric Baton", WeaponGroup::melee, &InventoryHud::electricBatonButton},
    {"Pistol", WeaponGroup::firearms, &InventoryHud::pistolButton, &InventoryHud::amountBulletsSprite,
     pistolGun.text},
    {"Revolver", WeaponGroup::firearms, &InventoryHud::revolverButton, &InventoryHud::amountBulletsSprite,
     revolverGun.text},
    {"Shotgun", WeaponGroup::firearms, &InventoryHud::shotgunButton, &InventoryHud::amountBulletsSprite,
     shotgunGun.text},
    {"Сhainsaw", WeaponGroup::chainsaw, &InventoryHud::chainsawButton,
     &InventoryHud::amountChainsawFuelSprite, &InventoryHud::amountСhainsawFuelText},
}};

}  // namespace game
