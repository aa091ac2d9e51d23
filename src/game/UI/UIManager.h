#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/ui/Rect.h"
#include "game/UI/Settings/Settings.h"
#include "game/core/Inventory/InventorySlots.h"

namespace game {

/// Opens and closes the windows, stops time and the player for them, and plays the interface's sounds.
class UIManager : public Component {
public:
    static inline Ref<UIManager> instance;
    static void Describe(Type<UIManager>& type);

    /// The entries of `buttonClips`.
    static constexpr int ordinaryClick = 0;
    static constexpr int keypadClick = 1;

    void OnClickInventoryButton(bool inventoryOpenState);
    void OnClickShopButton(bool shopOpenState);
    void OnClickPauseButton(bool pauseOpenState);
    void OnClickSettingsButton(bool settingsOpenState);
    /// True clears the HUD away for a window.
    void SetActiveHUDElements(bool activeState);

    /// Time goes on while the player reads.
    void OpenLetterWindow(int letterNumber);
    void CloseLetterWindow();

    void PlayButtonSound(int buttonNumber) { buttonSound->PlayOnce(buttonClips[buttonNumber]); }
    void PlayCompleteSound() { completeSound->Play(); }
    void PlayErrorSound() { errorSound->Play(); }
    void ShowNoADSMessage();

    bool interactButtonsState = true;  ///< False while the inventory or the shop is open.
    Ref<SceneObject> JOYCanvas;
    Ref<SceneObject> HUDCanvas;

private:
    void OnCreate() override;
    void ShowLetter(bool shown);

    Ref<Settings> settings;
    Ref<SceneObject> HUDBackgroundPanel;
    Ref<SceneObject> markers;
    Ref<SceneObject> aims;
    Ref<SceneObject> controlButtons;
    Ref<SceneObject> weaponButtons;
    Ref<SceneObject> FEBackgroundPanel;
    Ref<SceneObject> pauseWindow;
    Ref<SceneObject> settingsWindow;
    Ref<InventorySlots> inventorySlots;
    Ref<Toggle> inventoryButtton;
    Ref<SceneObject> redCrossImage;
    Ref<SceneObject> inventoryWindow;
    Ref<SceneObject> shopCloseImage;
    Ref<SceneObject> shopWindow;
    Ref<SceneObject> letterWindow;
    Ref<Rect> letterMessageText;

    Ref<AudioSource> errorSound;
    Ref<AudioSource> completeSound;
    SoundList buttonClips;
    Ref<AudioSource> buttonSound;
};

}  // namespace game
