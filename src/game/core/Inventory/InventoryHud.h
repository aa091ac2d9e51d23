#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Toggle.h"
#include "game/Prelude.h"

namespace game {

/// The parts of the HUD that `PlayerInventory` writes to, shows and hides.
struct InventoryHud {
    Ref<Image> healthPanel;
    List<Asset<Texture>> healthPanels;  ///< Five, from the lowest band up.
    Ref<Label> healthText;
    Ref<Image> armorPanel;
    List<Asset<Texture>> armorPanels;
    Ref<Label> armorText;
    Ref<Animator> UIAnimator;  ///< Shows the blood overlay and the reload mark.

    Ref<SceneObject> amountBulletsPanel;
    Ref<Image> amountBulletsImage;
    Asset<Texture> amountAxeHitsSprite;
    Asset<Texture> amountBulletsSprite;
    Asset<Texture> amountChainsawFuelSprite;
    Ref<Label> amountAxeHitsText;
    Ref<Label> amountPistolBulletsText;
    Ref<Label> amountRevolverBulletsText;
    Ref<Label> amountShotgunBulletsText;
    Ref<Label> amountСhainsawFuelText;
    Ref<Label> amountLighterChargeText;

    Ref<Toggle> inventoryButton;
    Ref<SceneObject> reloadWeaponButton;
    Ref<SceneObject> mapButton;
    Ref<SceneObject> axeButton;
    Ref<SceneObject> crowbarButton;
    Ref<SceneObject> electricBatonButton;
    Ref<SceneObject> pistolButton;
    Ref<SceneObject> revolverButton;
    Ref<SceneObject> shotgunButton;
    Ref<SceneObject> chainsawButton;
    Ref<SceneObject> chainsawAttackButton;
};

}  // namespace game
