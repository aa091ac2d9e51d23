#pragma once

namespace game {

inline constexpr int fullHealth = 100;
/// From here down the blood stays on the screen, in place of a flash at each hit.
inline constexpr int lowHealth = 15;

/// The numbers of `PlayerInventory`. Wherever an amount is the chainsaw's, its "С" is Cyrillic.
struct InventoryCounts {
    int amountHealth = fullHealth;
    int amountArmor = 0;

    int amountAxe = 0;
    int amountAxeHits = 0;  ///< Until it breaks.
    int amountAxeHeadDamage = 0;
    int amountAxeBodyDamage = 0;
    int amountCrowbar = 0;
    int amountCrowbarHeadDamage = 0;
    int amountCrowbarBodyDamage = 0;
    int amountElectricBaton = 0;
    int amountElectricBatonHeadDamage = 0;
    int amountElectricBatonBodyDamage = 0;

    // A gun's reload flag stays set after the reload, until the gun leaves the hand.
    int amountPistol = 0;
    int amountPistolBullets = 0;
    int amountPistolSpareBullets = 0;
    int amountPistolHeadDamage = 0;
    int amountPistolBodyDamage = 0;
    bool reloadPistolState = false;
    int amountRevolver = 0;
    int amountRevolverBullets = 0;
    int amountRevolverSpareBullets = 0;
    int amountRevolverHeadDamage = 0;
    int amountRevolverBodyDamage = 0;
    bool reloadRevolverState = false;
    int amountShotgun = 0;
    int amountShotgunBullets = 0;
    int amountShotgunSpareBullets = 0;
    int amountShotgunHeadDamage = 0;
    int amountShotgunBodyDamage = 0;
    bool reloadShotgunState = false;

    int amountСhainsaw = 0;
    float amountСhainsawFuel = 0.0F;
    float amountСhainsawDamage = 0.0F;  ///< Per second.

    int amountAccumulator = 0;
    int amountBattery = 0;
    int amountBeefTin = 0;
    int amountCanister = 0;
    int amountCD1 = 0;
    int amountColbaCactus = 0;
    int amountFuse = 0;
    int amountIDCard1 = 0;
    int amountIDCard2 = 0;
    int amountKey1 = 0;
    int amountKey2 = 0;
    int amountKeycard = 0;
    int amountLighter = 0;
    float amountLighterCharge = 0.0F;
    int amountMedkit = 0;
    int amountScrewdriver = 0;
    int amountSpade = 0;
    int amountTape = 0;
    int amountValve = 0;
    int amountWaterBottle = 0;
    int amountWire = 0;
    int amountWirecutter = 0;
};

}  // namespace game
