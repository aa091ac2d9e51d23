/*
 * Registers the fields and operations of PlayerInventory by name in the engine's type description,
 * and does no work on an inventory itself. Describe is the entry point: it passes one Type object
 * to four helpers, for the counts, the things, the HUD and the operations, and then adds the
 * fields that PlayerInventory declares itself. The helpers are free functions and can name only
 * public members, which those of the public bases InventoryCounts, InventoryThings and
 * InventoryHud are. The private fields are therefore listed in Describe, which is a member.
 */
#include "engine/assets/Assets.h"
#include "game/core/Inventory/PlayerInventory.h"

namespace game {
namespace {

// The table in ItemKinds.cpp points at the count of each kind, so a new kind needs its count
// listed here as well as its row there.
void DescribeCounts(Type<PlayerInventory>& type) {
    type.FIELD(amountHealth).FIELD(amountArmor).FIELD(amountAxe).FIELD(amountAxeHits);
    type.FIELD(amountAxeHeadDamage).FIELD(amountAxeBodyDamage).FIELD(amountCrowbar);
    type.FIELD(amountCrowbarHeadDamage).FIELD(amountCrowbarBodyDamage).FIELD(amountElectricBaton);
    type.FIELD(amountElectricBatonHeadDamage).FIELD(amountElectricBatonBodyDamage).FIELD(amountPistol);
    type.FIELD(amountPistolBullets).FIELD(amountPistolSpareBullets).FIELD(amountPistolHeadDamage);
    type.FIELD(amountPistolBodyDamage).FIELD(reloadPistolState).FIELD(amountRevolver);
    type.FIELD(amountRevolverBullets).FIELD(amountRevolverSpareBullets).FIELD(amountRevolverHeadDamage);
    type.FIELD(amountRevolverBodyDamage).FIELD(reloadRevolverState).FIELD(amountShotgun);
    type.FIELD(amountShotgunBullets).FIELD(amountShotgunSpareBullets).FIELD(amountShotgunHeadDamage);
    // The chainsaw's count, fuel and damage are spelt with the same Cyrillic "С" as in the table
    // of kinds. Typed with a Latin letter they would be different identifiers.
    type.FIELD(amountShotgunBodyDamage).FIELD(reloadShotgunState).FIELD(amountСhainsaw);
    type.FIELD(amountСhainsawFuel).FIELD(amountСhainsawDamage).FIELD(amountAccumulator).FIELD(amountBattery);
    type.FIELD(amountBeefTin).FIELD(amountCanister).FIELD(amountCD1).FIELD(amountColbaCactus);
    type.FIELD(amountFuse).FIELD(amountIDCard1).FIELD(amountIDCard2).FIELD(amountKey1).FIELD(amountKey2);
    type.FIELD(amountKeycard).FIELD(amountLighter).FIELD(amountLighterCharge).FIELD(amountMedkit);
    type.FIELD(amountScrewdriver).FIELD(amountSpade).FIELD(amountTape).FIELD(amountValve);
    type.FIELD(amountWaterBottle).FIELD(amountWire).FIELD(amountWirecutter);
}

// Each kind in the table has one member in each of the three blocks below: for the axe these are
// the model axe, the asset axeItem and the template axePrefab. A new kind therefore adds a name to
// all three. FindThings keeps what is already set and fills only the gaps, so a value given
// through these fields wins over the lookup by key.
void DescribeThings(Type<PlayerInventory>& type) {
    type.FIELD(hands).FIELD(accumulator).FIELD(axe).FIELD(battery).FIELD(beefTin).FIELD(canister).FIELD(CD1);
    type.FIELD(colbaCactus).FIELD(crowbar).FIELD(electricBaton).FIELD(fuse).FIELD(IDCard1).FIELD(IDCard2);
    type.FIELD(key1).FIELD(key2).FIELD(keycard).FIELD(lighter).FIELD(medkit).FIELD(pistol).FIELD(revolver);
    type.FIELD(screwdriver).FIELD(shotgun).FIELD(spade).FIELD(tape).FIELD(valve).FIELD(waterBottle);
    // The letter, the three colba models here and the smartphone have no row in the table of
    // kinds, so FindThings does not look them up by name and an unset one stays unset.
    type.FIELD(wire).FIELD(wirecutter).FIELD(chainsaw).FIELD(letter).FIELD(colbaElectro).FIELD(colbaEmpty);
    type.FIELD(colbaNuclear).FIELD(smartphone);

    type.FIELD(accumulatorItem).FIELD(axeItem).FIELD(batteryItem).FIELD(beefTinItem).FIELD(canisterItem);
    type.FIELD(CD1Item).FIELD(colbaCactusItem).FIELD(crowbarItem).FIELD(electricBatonItem).FIELD(fuseItem);
    type.FIELD(IDCard1Item).FIELD(IDCard2Item).FIELD(key1Item).FIELD(key2Item).FIELD(keycardItem);
    type.FIELD(lighterItem).FIELD(medkitItem).FIELD(pistolItem).FIELD(revolverItem).FIELD(screwdriverItem);
    type.FIELD(shotgunItem).FIELD(spadeItem).FIELD(tapeItem).FIELD(valveItem).FIELD(waterBottleItem);
    type.FIELD(wireItem).FIELD(wirecutterItem).FIELD(chainsawItem);

    // An address left empty is replaced in FindThings, for example by "Items/Axe" for axePrefab.
    type.FIELD(accumulatorPrefab).FIELD(axePrefab).FIELD(batteryPrefab).FIELD(beefTinPrefab);
    type.FIELD(canisterPrefab).FIELD(CD1Prefab).FIELD(colbaCactusPrefab).FIELD(crowbarPrefab);
    type.FIELD(electricBatonPrefab).FIELD(fusePrefab).FIELD(IDCard1Prefab).FIELD(IDCard2Prefab);
    type.FIELD(key1Prefab).FIELD(key2Prefab).FIELD(keycardPrefab).FIELD(lighterPrefab).FIELD(medkitPrefab);
    type.FIELD(pistolPrefab).FIELD(revolverPrefab).FIELD(screwdriverPrefab).FIELD(shotgunPrefab);
    type.FIELD(spadePrefab).FIELD(tapePrefab).FIELD(valvePrefab).FIELD(waterBottlePrefab).FIELD(wirePrefab);
    type.FIELD(wirecutterPrefab).FIELD(chainsawPrefab).FIELD(colbaElectroPrefab).FIELD(colbaEmptyPrefab);
    type.FIELD(colbaNuclearPrefab);
}

// NotTakeLeftItem switches amountLighterChargeText off without testing the reference, so that
// field must be set wherever the lighter can be held.
void DescribeHud(Type<PlayerInventory>& type) {
    type.FIELD(healthPanel).FIELD(healthPanels).FIELD(healthText).FIELD(armorPanel).FIELD(armorPanels);
    type.FIELD(armorText).FIELD(UIAnimator).FIELD(amountBulletsPanel).FIELD(amountBulletsImage);
    type.FIELD(amountAxeHitsSprite).FIELD(amountBulletsSprite).FIELD(amountChainsawFuelSprite);
    type.FIELD(amountAxeHitsText).FIELD(amountPistolBulletsText).FIELD(amountRevolverBulletsText);
    type.FIELD(amountShotgunBulletsText).FIELD(amountСhainsawFuelText).FIELD(amountLighterChargeText);
    type.FIELD(inventoryButton).FIELD(reloadWeaponButton).FIELD(mapButton).FIELD(axeButton);
    type.FIELD(crowbarButton).FIELD(electricBatonButton).FIELD(pistolButton).FIELD(revolverButton);
    type.FIELD(shotgunButton).FIELD(chainsawButton).FIELD(chainsawAttackButton);
}

// Carries, HeldGun, CancelReload and both overloads of StoreSupply are public but not listed, so
// they are reached from C++ and not by a registered name. The entries include the callbacks of
// animation clips: a gun's clip ends its reload through AimReloadAnimation, so renaming an
// operation also affects what refers to it by name.
void DescribeOperations(Type<PlayerInventory>& type) {
    type.OPERATION(GetSaveAmountItem).OPERATION(GetSaveLeftItem).OPERATION(GetSaveRightItem);
    type.OPERATION(AddItems).OPERATION(SaveItems).OPERATION(AddItem).OPERATION(PickUpItem).OPERATION(AddAxe);
    type.OPERATION(AddMedkit).OPERATION(TakeLeftItem).OPERATION(TakeRightItem).OPERATION(NotTakeLeftItem);
    type.OPERATION(NotTakeRightItem).OPERATION(TakeItem).OPERATION(NotTakeItem).OPERATION(RemoveItem);
    type.OPERATION(UseBeefTin).OPERATION(UseWaterBottle).OPERATION(UseMedkit).OPERATION(UseAccumulator);
    type.OPERATION(UseBattery).OPERATION(UseCanister).OPERATION(UseCD).OPERATION(UseColbaCactus);
    type.OPERATION(UseFuse).OPERATION(UseWire).OPERATION(UseScrewdriver).OPERATION(UseIDCard1);
    type.OPERATION(UseIDCard2).OPERATION(UseKeycard).OPERATION(UseValve).OPERATION(UseKey);
    type.OPERATION(UseCrowbar).OPERATION(UseSpade).OPERATION(PlayTakeItemSound).OPERATION(PlayUseItemSound);
    type.OPERATION(PlayOpenInventorySound).OPERATION(PlayCloseInventorySound).OPERATION(UpdateAmountHealth);
    type.OPERATION(UpdateAmountArmor).OPERATION(AddHealth).OPERATION(GetParameters).OPERATION(TakeAxe);
    type.OPERATION(TakeCrowbar).OPERATION(TakeElectricBaton).OPERATION(TakePistol).OPERATION(TakeRevolver);
    type.OPERATION(TakeShotgun).OPERATION(TakeСhainsaw).OPERATION(DestroyAxe);
    type.OPERATION(SetStateWeaponButtonsInGroup1).OPERATION(SetStateWeaponButtonsInGroup2);
    type.OPERATION(SetStateWeaponButtonsInGroup3).OPERATION(GetWeaponButtonsState).OPERATION(ReloadWeapon);
    type.OPERATION(AimReloadAnimation).OPERATION(ReloadPistolAnimation).OPERATION(ReloadRevolverAnimation);
    type.OPERATION(ReloadShotgunAnimationStart).OPERATION(ReloadPistol).OPERATION(ReloadRevolver);
    // SpawnItem is the one operation in this list that returns a Task; the others return nothing.
    type.OPERATION(ReloadShotgun).OPERATION(SpawnItem);
}

}  // namespace

// handleItemPrefab and writtenAmmunition are not registered: the first is the load of the last
// drop, and the second only records which numbers the HUD's texts show.
void PlayerInventory::Describe(Type<PlayerInventory>& type) {
    DescribeCounts(type);
    DescribeThings(type);
    DescribeHud(type);
    DescribeOperations(type);
    type.FIELD(takenItemsList).FIELD(foundItemsList).FIELD(weaponReloadState).FIELD(inventoryState);
    type.FIELD(bloodPanelState).FIELD(reloadsCancelled).FIELD(leftItemSavedName).FIELD(rightItemSavedName);
    type.FIELD(takenLeftItem).FIELD(takenRightItem).FIELD(openInventoryClips).FIELD(closeInventoryClip);
    // PlayUseItemSound picks from useItemClips by position, so the order in which the clips are
    // filled in matters: index 2 is the water.
    type.FIELD(inventorySound).FIELD(takeItemClip).FIELD(takeItemSound).FIELD(useItemClips);
    type.FIELD(usetemSound);
}

}  // namespace game
