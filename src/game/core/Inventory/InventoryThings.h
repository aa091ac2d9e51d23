#pragma once

#include "engine/assets/SceneFile.h"
#include "game/core/Inventory/Item.h"

namespace game {

/// What stands for each kind of item in `PlayerInventory`: its model in the hand, its asset, and the template
/// that is dropped. What the scene leaves out is found by the kind's key: the child of that name of
/// `hands`, the asset of that address, the template "Items/" + key.
struct InventoryThings {
    Ref<SceneObject> hands;

    Ref<SceneObject> accumulator, axe, battery, beefTin, canister, CD1, colbaCactus, crowbar;
    Ref<SceneObject> electricBaton, fuse, IDCard1, IDCard2, key1, key2, keycard, lighter;
    Ref<SceneObject> medkit, pistol, revolver, screwdriver, shotgun, spade, tape, valve;
    Ref<SceneObject> waterBottle, wire, wirecutter, chainsaw, letter;

    Asset<Item> accumulatorItem, axeItem, batteryItem, beefTinItem, canisterItem, CD1Item;
    Asset<Item> colbaCactusItem, crowbarItem, electricBatonItem, fuseItem, IDCard1Item, IDCard2Item;
    Asset<Item> key1Item, key2Item, keycardItem, lighterItem, medkitItem, pistolItem;
    Asset<Item> revolverItem, screwdriverItem, shotgunItem, spadeItem, tapeItem, valveItem;
    Asset<Item> waterBottleItem, wireItem, wirecutterItem, chainsawItem;

    AssetAddress<Template> accumulatorPrefab, axePrefab, batteryPrefab, beefTinPrefab;
    AssetAddress<Template> canisterPrefab, CD1Prefab, colbaCactusPrefab, crowbarPrefab;
    AssetAddress<Template> electricBatonPrefab, fusePrefab, IDCard1Prefab, IDCard2Prefab;
    AssetAddress<Template> key1Prefab, key2Prefab, keycardPrefab, lighterPrefab;
    AssetAddress<Template> medkitPrefab, pistolPrefab, revolverPrefab, screwdriverPrefab;
    AssetAddress<Template> shotgunPrefab, spadePrefab, tapePrefab, valvePrefab;
    AssetAddress<Template> waterBottlePrefab, wirePrefab, wirecutterPrefab, chainsawPrefab;

    // No rule uses these.
    Ref<SceneObject> colbaElectro, colbaEmpty, colbaNuclear, smartphone;
    AssetAddress<Template> colbaElectroPrefab, colbaEmptyPrefab, colbaNuclearPrefab;
};

}  // namespace game
