/*
 * Carries the player's options between the preferences, the fields of `Settings`, and the things
 * they act on: labels, tick images, the application and the player. At the start of a scene each
 * Load method copies stored values into fields and then puts them into effect. The button and
 * slider handlers change the same fields and mostly share the same Apply and Mark methods, so a
 * loaded value and a chosen one take the same path. A handler stores nothing: the frame cap,
 * counter, sensitivity and shot button reach the preferences only in `SaveSettings`.
 */
#include "game/UI/Settings/Settings.h"

#include <algorithm>
#include <array>

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/Singleton.h"
#include "game/UI/UIManager.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"

namespace game {
namespace {

// These keys name data already stored on devices, and reading and writing share them. A changed
// key makes the old value unreadable, and the default applies instead.
constexpr std::string_view maxFPSKey = "Max FPS";
constexpr std::string_view counterKey = "Counter FPS Number State";
constexpr std::string_view sensitivityKey = "Camera Sensitivity";
constexpr std::string_view shotButtonKey = "Shot Button State";

constexpr std::array frameRateCaps{30, 60, 90, 120};
// A slider at 0.5 stands for a look speed of 10. `LoadControls` divides by the same number to
// place the slider, so both directions must change together.
constexpr float sensitivityPerSliderUnit = 20.0F;
constexpr float counterDelay = 1.0F;
constexpr float counterPeriod = 2.0F;

bool IsSwitch(int state) { return state == 0 || state == 1; }

/// False if the state is neither on nor off, and so stays.
bool Flip(int& state) {
    // A state of 2, say, is left as it is, and the false result keeps callers from applying it.
    if (!IsSwitch(state)) return false;
    state = 1 - state;
    return true;
}

// Silent in a scene without a UI manager.
void Click() {
    if (UIManager::instance) UIManager::instance->PlayButtonSound(UIManager::ordinaryClick);
}

}  // namespace

void Settings::Describe(Type<Settings>& type) {
    type.Extends<SettingsLabels>();
    type.FIELD(thisStart).FIELD(thisMenu).FIELD(thisGame).FIELD(language).FIELD(languageNumber);
    type.FIELD(graphicsNumber)
        .FIELD(fastGraphicsTickImage)
        .FIELD(standardGraphicsTickImage)
        .FIELD(versionText);
    type.FIELD(amountFPSText)
        .FIELD(maxFPS)
        .FIELD(counterFPSText)
        .FIELD(counterFPSNumberState)
        .FIELD(currentFPS);
    type.FIELD(counterFPSTickImage).FIELD(VSyncTickImage).FIELD(VSyncNumberState);
    type.FIELD(pixelizationGraphicsState)
        .FIELD(pixelizationGraphicsTickImage)
        .FIELD(pixelizationGraphicsBlockImage);
    type.FIELD(resolutionScaler).FIELD(resolutionScaleSlider).FIELD(resolutionScale);
    type.FIELD(cameraSensitivitySlider).FIELD(cameraSensitivity);
    type.FIELD(shotButtonState).FIELD(shootingTickImage).FIELD(shotButton).FIELD(functions);
    type.FIELD(finishedDemoMessageText)
        .FIELD(VKButton)
        .FIELD(XButton)
        .FIELD(drosk24Decal)
        .FIELD(vaskor24Decal);

    type.OPERATION(SetMaxFPS)
        .OPERATION(SetTargetFrameRate)
        .OPERATION(SetCounterFPSState)
        .OPERATION(GetCurrentFPS);
    type.OPERATION(SetVSyncState).OPERATION(SetCameraSensitivity).OPERATION(SaveSettings);
    type.OPERATION(ShotButtonSetState).OPERATION(ShotButtonActive).OPERATION(ShotButtonNotActive);
    type.OPERATION(PixelizationGraphicsSetState).OPERATION(SetResolutionScale);
    type.OPERATION(GraphicsSetNumber1).OPERATION(GraphicsSetNumber2);
    type.OPERATION(SetLanguage).OPERATION(OnRussian).OPERATION(OnEnglish).OPERATION(SaveLanguage);
}

void Settings::OnCreate() {
    RegisterOrLeave(*this);
    // By type: the hub may not have been created, and so registered, yet.
    functions = GetWorld().FindByType<Functions>();
    // `functions` has to be found first, because in a game scene this call reads its
    // `currentLevelName`.
    SetLanguage();
}

void Settings::OnStart() {
    versionText->text = fmt::format("[v{}-demo]", Application::Version());
    // Start and menu scenes get only the version text, so the option labels, sliders and images
    // are not touched there.
    if (thisMenu || thisStart) return;
    LoadPixelization();
    if (const auto stored = Use<Preferences>().GetInt("Graphics Number")) MarkGraphics(*stored);
    LoadFrameRate();
    LoadControls();
}

void Settings::LoadPixelization() {
    const auto& preferences = Use<Preferences>();
    const auto stored = preferences.GetInt("Pixelization Graphics State");
    // The state's key decides for the scale as well: without it, neither the slider nor the scaler
    // is touched.
    if (!stored) return;
    pixelizationGraphicsState = *stored;
    resolutionScale = preferences.GetFloat("Resolution Scale").value_or(0.0F);
    resolutionScaleSlider->SetNumber(resolutionScale);
    if (!IsSwitch(pixelizationGraphicsState)) return;

    const bool on = pixelizationGraphicsState == 1;
    MarkPixelization();
    // The order matters. `CreateTexture` reads `scale`, brings it into 1 to 12, and sets the
    // camera and texture that the render callbacks use once the scaler is enabled. With a stored
    // scale of 4, a 1920 by 1080 screen gives a 480 by 270 texture. A missing scale is read as 0
    // and so ends as 1.
    resolutionScaler->scale = on ? resolutionScale : 1.0F;
    resolutionScaler->CreateTexture();
    resolutionScaler->SetEnabled(on);
}

void Settings::LoadFrameRate() {
    const auto& preferences = Use<Preferences>();
    if (const auto stored = preferences.GetInt(maxFPSKey)) {
        maxFPS = *stored;
        amountFPSText->text = std::to_string(maxFPS);
    }
    // Outside the condition, so that the default of 60 also reaches the application when nothing
    // is stored.
    SetTargetFrameRate();
    if (const auto stored = preferences.GetInt(counterKey)) {
        counterFPSNumberState = *stored;
        if (IsSwitch(counterFPSNumberState)) ApplyCounter();
    }
}

void Settings::LoadControls() {
    const auto& preferences = Use<Preferences>();
    if (const auto stored = preferences.GetFloat(sensitivityKey)) {
        cameraSensitivity = *stored;
        cameraSensitivitySlider->SetNumber(cameraSensitivity / sensitivityPerSliderUnit);
    }
    // Runs without a stored value too, which gives the player the default speed of 10.
    ApplyLookSpeed();
    if (const auto stored = preferences.GetInt(shotButtonKey)) {
        shotButtonState = *stored;
        if (IsSwitch(shotButtonState)) ApplyShotButton();
    }
}

// Writes the fields as they stand, so an on/off state other than 0 or 1 goes back unchanged.
void Settings::SaveSettings() {
    auto& preferences = Use<Preferences>();
    preferences.SetInt(maxFPSKey, maxFPS);
    preferences.SetInt(counterKey, counterFPSNumberState);
    preferences.SetFloat(sensitivityKey, cameraSensitivity);
    preferences.SetInt(shotButtonKey, shotButtonState);
}

void Settings::SetMaxFPS() {
    const auto* cap = std::ranges::find(frameRateCaps, maxFPS);
    if (cap != frameRateCaps.end()) {
        // 60 becomes 90, and 120 wraps round to 30. The last cap is tested first because the
        // element after it does not exist. A cap that is not in the list, such as 45, stays as it
        // is.
        maxFPS = maxFPS == frameRateCaps.back() ? frameRateCaps.front() : *std::next(cap);
        amountFPSText->text = std::to_string(maxFPS);
    }
    SetTargetFrameRate();
    Click();
}

void Settings::SetTargetFrameRate() { Use<Application>().targetFrameRate = maxFPS; }

void Settings::SetCounterFPSState() {
    if (Flip(counterFPSNumberState)) ApplyCounter();
    Click();
}

void Settings::ApplyCounter() {
    const bool on = counterFPSNumberState == 1;
    counterFPSTickImage->SetEnabled(on);
    counterFPSText->SetEnabled(on);
    // The method is named by a string, so a rename has to be carried into both calls here.
    on ? CallRepeatedly("GetCurrentFPS", counterDelay, counterPeriod) : CancelCalls("GetCurrentFPS");
}

// Measures the latest frame alone, not an average: 0.02 s reads as 50.
void Settings::GetCurrentFPS() {
    const float frameSeconds = GetWorld().clock.realDelta;
    // A zero delta would give an infinite rate, which cannot be converted to an int.
    if (frameSeconds <= 0) return;
    // The nudge keeps a frame of exactly 1/60 s, which a float holds a hair too long, from reading as 59.
    currentFPS = static_cast<int>(1.0F / frameSeconds + 0.001F);
    // A reading above the cap is kept in the field but not shown. With a cap of 60, a frame of
    // 0.01 s gives 100, and the label keeps its last text.
    if (currentFPS <= maxFPS) counterFPSText->text = fmt::format("{} FPS", currentFPS);
}

void Settings::SetVSyncState() {
    if (Flip(VSyncNumberState)) {
        VSyncTickImage->SetEnabled(VSyncNumberState == 1);
        Use<Application>().verticalSync = VSyncNumberState == 1;
    }
    Click();
}

void Settings::SetCameraSensitivity(float value) {
    cameraSensitivity = value * sensitivityPerSliderUnit;
    ApplyLookSpeed();
}

// Without a player the speed stays in `cameraSensitivity` alone.
void Settings::ApplyLookSpeed() const {
    if (PlayerController::instance) PlayerController::instance->lookSpeed = cameraSensitivity;
}

void Settings::ShotButtonSetState() {
    if (Flip(shotButtonState)) ApplyShotButton();
    Click();
}

// Callers let only 0 and 1 through. With 0 the button is hidden. With 1 it is shown if a gun is
// held outside the road level, and otherwise keeps the visibility it had.
void Settings::ApplyShotButton() {
    shootingTickImage->SetEnabled(shotButtonState == 1);
    if (shotButtonState == 0) return ShotButtonNotActive();
    const bool gunHeld = PlayerInventory::instance && PlayerInventory::instance->HeldGun();
    if (gunHeld && functions->currentLevelName != levels::road) ShotButtonActive();
}

void Settings::ShotButtonActive() { shotButton->SetActive(true); }

void Settings::ShotButtonNotActive() { shotButton->SetActive(false); }

void Settings::PixelizationGraphicsSetState() {
    if (Flip(pixelizationGraphicsState)) MarkPixelization();
}

void Settings::MarkPixelization() {
    pixelizationGraphicsTickImage->SetEnabled(pixelizationGraphicsState == 1);
    pixelizationGraphicsBlockImage->SetEnabled(pixelizationGraphicsState == 0);
}

// Any number is remembered, but only 1 and 2 move the ticks.
void Settings::MarkGraphics(int number) {
    graphicsNumber = number;
    if (number != 1 && number != 2) return;
    fastGraphicsTickImage->SetEnabled(number == 1);
    standardGraphicsTickImage->SetEnabled(number == 2);
}

}  // namespace game
