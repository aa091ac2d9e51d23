#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "game/UI/Settings/ResolutionScaler.h"
#include "game/UI/Settings/SettingsLabels.h"
#include "game/core/Functions.h"

namespace game {

/// The scene's options and language. Options outlive the scene only through the preferences.
///
/// A state is 1 for on and 0 for off. Any other stored value stays, and its control then does nothing.
class Settings : public Component, public SettingsLabels {
public:
    enum class Languages : std::uint8_t { automatic, russian, english };

    static inline Ref<Settings> instance;
    static void Describe(Type<Settings>& type);

    // Options

    /// Steps through 30, 60, 90 and 120.
    void SetMaxFPS();
    void SetTargetFrameRate();
    void SetCounterFPSState();
    void GetCurrentFPS();
    void SetVSyncState();
    /// Takes the slider's value, a twentieth of the look speed.
    void SetCameraSensitivity(float value);
    void ShotButtonSetState();
    void ShotButtonActive();
    void ShotButtonNotActive();
    void SaveSettings();

    // These only move marks: pixelation and quality take effect from stored values alone.

    void PixelizationGraphicsSetState();
    void SetResolutionScale(float value) { resolutionScale = value; }
    void GraphicsSetNumber1() { MarkGraphics(1); }
    void GraphicsSetNumber2() { MarkGraphics(2); }

    // Language

    void SetLanguage();
    void OnRussian() { ApplyLanguage(russianNumber); }
    void OnEnglish() { ApplyLanguage(englishNumber); }
    void SaveLanguage();

    bool thisStart = false;
    bool thisMenu = false;
    bool thisGame = false;
    int languageNumber = 0;
    /// 0: guns fire by themselves. 1: guns fire from the button. 2: melee weapons wait for the button too.
    int shotButtonState = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    void LoadPixelization();
    void LoadFrameRate();
    void LoadControls();
    void MarkPixelization();
    void MarkGraphics(int number);
    void ApplyCounter();
    void ApplyLookSpeed() const;
    void ApplyShotButton();

    void ApplyLanguage(int number);
    void WriteDemoMessage() const;

    Languages language = Languages::automatic;
    int graphicsNumber = 2;
    Ref<Image> fastGraphicsTickImage;
    Ref<Image> standardGraphicsTickImage;
    Ref<Label> versionText;
    Ref<Label> amountFPSText;
    int maxFPS = 60;
    Ref<Label> counterFPSText;
    int counterFPSNumberState = 0;
    int currentFPS = 0;
    Ref<Image> counterFPSTickImage;
    Ref<Image> VSyncTickImage;
    int VSyncNumberState = 0;
    int pixelizationGraphicsState = 0;
    Ref<Image> pixelizationGraphicsTickImage;
    Ref<Image> pixelizationGraphicsBlockImage;
    Ref<ResolutionScaler> resolutionScaler;
    Ref<Slider> resolutionScaleSlider;
    float resolutionScale = 1.0F;
    Ref<Slider> cameraSensitivitySlider;
    float cameraSensitivity = 10.0F;
    Ref<Image> shootingTickImage;
    Ref<SceneObject> shotButton;
    Ref<Functions> functions;

    Ref<Label> finishedDemoMessageText;
    Ref<SceneObject> VKButton;
    Ref<SceneObject> XButton;
    Ref<SceneObject> drosk24Decal;
    Ref<SceneObject> vaskor24Decal;
};

}  // namespace game
