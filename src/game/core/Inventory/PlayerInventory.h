#pragma once

#include <optional>

#include "engine/audio/AudioSource.h"
#include "game/core/Inventory/Hands.h"
#include "game/core/Inventory/ItemKinds.h"
#include "game/core/Inventory/Weapons.h"

namespace game {

/// All that the player has: the things in the backpack and in the hands, ammunition, health and armour.
/// A level starts from what was stored, and nothing is stored until a scene calls `SaveItems`.
class PlayerInventory : public Component,
                        public InventoryCounts,
                        public InventoryThings,
                        public InventoryHud {
public:
    static inline Ref<PlayerInventory> instance;
    static void Describe(Type<PlayerInventory>& type);

    // PlayerInventory.cpp: gaining and holding

    /// Refused when the backpack is full.
    void PickUpItem(const Ref<InteractableItem>& currentInteractableItem);
    /// An entry and a cell, with no count and no test for room.
    void AddItem(const Asset<Item>& item);
    /// These two store the new count at once, and do not test for room either.
    void AddAxe() { Grant(KindOf("Axe")); }
    void AddMedkit() { Grant(KindOf("Medkit")); }
    bool Carries(const Asset<Item>& item) const;

    void TakeLeftItem(const Ref<SceneObject>& takenItem);
    void TakeRightItem(const Ref<SceneObject>& takenItem);
    void NotTakeLeftItem();
    void NotTakeRightItem();

    void PlayTakeItemSound() { takeItemSound->PlayOnce(takeItemClip); }
    void PlayUseItemSound(int useItemClipNumber) { usetemSound->PlayOnce(useItemClips[useItemClipNumber]); }
    void PlayOpenInventorySound();
    void PlayCloseInventorySound() { inventorySound->PlayOnce(closeInventoryClip); }

    // PlayerInventoryStorage.cpp

    void GetSaveAmountItem();
    void GetSaveLeftItem();
    void GetSaveRightItem();
    void AddItems();
    void SaveItems();
    /// Stores just that number: rounds, wear, armour or fuel.
    void StoreSupply(int InventoryCounts::*amount) const;
    void StoreSupply(float InventoryCounts::*amount) const;

    // PlayerInventoryUse.cpp: none of these tests that the item is carried.

    /// Holds it, or uses it up if it heals.
    void TakeItem(const Asset<Item>& item);
    void NotTakeItem(const Asset<Item>& item);
    /// Drops it into the world unless `spawnState` is 0. The caller destroys its cell.
    void RemoveItem(const Asset<Item>& item, int spawnState);
    /// A copy where the hand model is. If none can be made, the backpack gets the item back.
    Task SpawnItem(AssetAddress<Template> itemPrefab, Ref<SceneObject> itemObject);

    void UseBeefTin() { Consume("Beef Tin"); }
    void UseWaterBottle() { Consume("Water Bottle"); }
    void UseMedkit() { Consume("Medkit"); }
    void UseAccumulator() { UseUp(accumulatorItem); }
    void UseBattery() { UseUp(batteryItem); }
    void UseCanister() { UseUp(canisterItem); }
    void UseCD() { UseUp(CD1Item); }
    void UseColbaCactus() { UseUp(colbaCactusItem); }
    void UseFuse() { UseUp(fuseItem); }
    void UseWire() { UseUp(wireItem); }
    void UseScrewdriver() { UseUp(screwdriverItem); }
    void UseIDCard1() { UseUp(IDCard1Item); }
    void UseIDCard2() { UseUp(IDCard2Item); }
    void UseKeycard() { UseUp(keycardItem); }
    void UseValve() { UseUp(valveItem); }
    /// Uses up the key that is held, if any.
    void UseKey();
    /// These two only move the tool.
    void UseCrowbar();
    void UseSpade();

    // PlayerInventoryHealth.cpp

    void AddHealth(int amountAddedHealth);
    void UpdateAmountHealth();
    void UpdateAmountArmor();
    /// Gives the analytics hub the band of the health.
    void GetParameters() const;

    // PlayerInventoryWeapons.cpp

    void TakeAxe() { TakeWeapon("Axe"); }
    void TakeCrowbar() { TakeWeapon("Crowbar"); }
    void TakeElectricBaton() { TakeWeapon("Electric Baton"); }
    void TakePistol() { TakeWeapon("Pistol"); }
    void TakeRevolver() { TakeWeapon("Revolver"); }
    void TakeShotgun() { TakeWeapon("Shotgun"); }
    void TakeСhainsaw() { TakeWeapon("Сhainsaw"); }
    void DestroyAxe();

    void SetStateWeaponButtonsInGroup1() { ShowNextButton(WeaponGroup::melee); }
    void SetStateWeaponButtonsInGroup2() { ShowNextButton(WeaponGroup::firearms); }
    void SetStateWeaponButtonsInGroup3() { ShowNextButton(WeaponGroup::chainsaw); }
    /// Shows the button of each group's first owned weapon, and hides none.
    void GetWeaponButtonsState();

    // PlayerInventoryGuns.cpp

    /// None unless the right hand holds a gun.
    const Gun* HeldGun() const;
    void ReloadWeapon();
    /// The gun's clip ends a reload by calling this with false.
    void AimReloadAnimation(bool state);
    /// Ends the held gun's reload, if it has begun one, and loads no more rounds.
    void CancelReload();
    /// The two halves of a reload: the gun's clip, and the rounds.
    void ReloadPistolAnimation() { PlayReloadClip(pistolGun); }
    void ReloadRevolverAnimation() { PlayReloadClip(revolverGun); }
    void ReloadShotgunAnimationStart() { PlayReloadClip(shotgunGun); }
    void ReloadPistol() { Reload(&pistolGun); }
    void ReloadRevolver() { Reload(&revolverGun); }
    void ReloadShotgun() { Reload(&shotgunGun); }

    List<Asset<Item>> takenItemsList;  ///< One entry for each unit. The backpack's room limits its length.
    List<std::string> foundItemsList;  ///< The keys of all that was added in this level, each once.
    bool weaponReloadState = false;    ///< No gun fires or starts a reload meanwhile.
    bool inventoryState = false;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    void FindThings();
    void Count(const ItemKind& kind, int change);
    void Grant(const ItemKind& kind);
    void StoreCount(const ItemKind& kind) const;

    void Take(const ItemKind& kind);
    void PutAway(const ItemKind& kind);
    void Consume(std::string_view key);
    void UseUp(const Asset<Item>& item);
    void Restore(const ItemKind& kind);

    void TakeWeapon(std::string_view key);
    void PutWeaponAway(std::string_view key);
    void ShowAmmunitionPanel(const Weapon& weapon);
    void ShowNextButtonBeside(std::string_view key);
    void ShowNextButton(WeaponGroup group);
    int Owned(const Weapon& weapon) const;

    int RoundsToLoad(const Gun& gun) const;
    void LoadRounds(const Gun& gun, int most);
    Routine Reload(const Gun* gun);
    void PlayReloadClip(const Gun& gun);
    void WriteAmmunition();

    std::string leftItemSavedName;
    std::string rightItemSavedName;
    Ref<SceneObject> takenLeftItem;
    Ref<SceneObject> takenRightItem;
    Load<Template> handleItemPrefab;  ///< Of the last drop.
    bool bloodPanelState = false;
    int reloadsCancelled = 0;  ///< A reload goes on only while this stays what it was at its start.
    std::optional<std::array<int, 8>> writtenAmmunition;  ///< The numbers that the HUD's texts show.

    SoundList openInventoryClips;
    Asset<Sound> closeInventoryClip;
    Ref<AudioSource> inventorySound;
    Asset<Sound> takeItemClip;
    Ref<AudioSource> takeItemSound;
    SoundList useItemClips;  ///< Beef tin, medkit, water, spade.
    Ref<AudioSource> usetemSound;
};

}  // namespace game
