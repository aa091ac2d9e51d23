#pragma once

#include <cstdint>

#include "engine/animation/ClipPlayer.h"
#include "engine/physics/Colliders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Toggle.h"
#include "game/Enemies/Enemies.h"
#include "game/core/Interactables/InteractableObject.h"

// The fields of `Tasks`, by concern.

namespace game {

/// The four slots on the HUD: the target's, and three for its sub-tasks.
struct TaskPanels {
    /// What can be done to a slot.
    enum class Move : std::uint8_t { hidePanel, showDonePanel, showOpenPanel, hideText, showText };

    struct Slot {
        const Ref<Image>& panel;
        const Ref<Label>& text;
        const Ref<ClipPlayer>& panelAnimation;
        const Ref<ClipPlayer>& textAnimation;
    };

    /// Only the sub-tasks' slots have one.
    struct Progress {
        int& number;
        bool& announced;  ///< One of the sub-tasks from 12 on is shown, and not yet ticked.
    };

    static constexpr int targetSlot = 0;
    static constexpr int subTaskSlots = 3;

    Slot SlotAt(int slot) const;
    Progress ProgressOf(int slot);

    int task1Number = 0;
    int task2Number = 0;
    int task3Number = 0;
    bool task1ActivateState = false;
    bool task2ActivateState = false;
    bool task3ActivateState = false;

    Ref<Image> targetTaskPanelImage, task1PanelImage, task2PanelImage, task3PanelImage;
    Asset<Texture> taskNotCompleteSprite, taskCompleteSprite;
    Ref<Label> targetTaskText, task1Text, task2Text, task3Text;
    Ref<ClipPlayer> targetTaskPanelAnimation, task1PanelAnimation, task2PanelAnimation, task3PanelAnimation;
    Ref<ClipPlayer> targetTaskTextAnimation, task1TextAnimation, task2TextAnimation, task3TextAnimation;
};

struct TutorialOverlays {
    Ref<SceneObject> tutorialMessagePanel1;  ///< The box over the HUD.
    Ref<Rect> tutorialMessageText1RectTransform;
    Ref<Label> tutorialMessageText1;
    Ref<SceneObject> tutorialMessagePanel2;  ///< The box beside the open backpack.
    Ref<Label> tutorialMessageText2;
    Ref<SceneObject> OKButton;
    Ref<SceneObject> tutorialPanel1_1;  ///< Over the HUD, for every tutorial that halts the player.
    Ref<SceneObject> tutorialPanel1_2;  ///< For the first one only.
    Ref<SceneObject> tutorialPanel2;    ///< Over the open backpack.
    Ref<SceneObject> hintButton;
    Ref<Image> backpackButton1Image;
    Ref<Toggle> backpackButton1;
    Ref<ClipPlayer> backpackButton1LightAnimation;
    Ref<SceneObject> revolverButton1;
    Ref<SceneObject> handImage2;  ///< Points at the HUD.
    Ref<SceneObject> handImage3;  ///< Points into the backpack.
    Ref<CapsuleCollider> snooplianCapsuleCollider;
    Ref<SceneObject> snooplianBodyLight;
    Ref<SceneObject> foresterHouseTrigger3;
    Ref<Enemies> enemies;
};

/// What a scene may note before its task is announced. Only a scene writes these.
struct TaskFindings {
    int amountBattery = 0;
    bool radioON = false;
    bool findCanister = false;
    bool findWire = false;
    bool findScrewdriver = false;
    bool findCD = false;
    bool insertCD = false;
    bool enteredCorrectPassword = false;
    bool insertColbaNuclear = false;
    bool insertColbaCactus = false;
    bool putPatientZombieFemale = false;
    bool insertColbaElectro = false;
    bool insertKeycard = false;
    bool hangPatientFemale = false;
};

}  // namespace game
