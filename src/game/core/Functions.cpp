/*
 * Starts each scene with time running and decides where the start scene leads: to the menu if the
 * outside level was completed before, otherwise into the level. The loaders end in LoadScene,
 * which keeps the handle of the request so that OnDestroy can unload that scene.
 */
#include "game/core/Functions.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/Singleton.h"

namespace game {
namespace {

constexpr float loadingScreenSeconds = 1.0F;

// CompleteLevel writes this key and OnStart looks for it. A change to the format would make
// finished levels count as unplayed.
std::string CompletedKey(std::string_view levelName) { return fmt::format("Completed Level {}", levelName); }

}  // namespace

void Functions::Describe(Type<Functions>& type) {
    type.Extends<MenuFields>();
    type.FIELD(currentLevelName).FIELD(levelNumber).FIELD(firstStartState).FIELD(finishedEpisodeState);
    type.FIELD(firstButtons).FIELD(continueGameButton).FIELD(finishedEpisodePanel);
    type.FIELD(transitionPanelAnimation).FIELD(taskPanelAnimation).FIELD(gameObjects);
    type.OPERATION(LoadMenu).OPERATION(LoadLevel).OPERATION(LoadScene).OPERATION(ReloadScene);
    type.OPERATION(CompleteLevel);
    type.OPERATION(Pause)
        .OPERATION(Play)
        .OPERATION(QuitGame)
        .OPERATION(TaskPanelHide)
        .OPERATION(TaskPanelShow);
    type.OPERATION(NewGame).OPERATION(ActivateDifficultyLevelsPanels).OPERATION(SelectDifficultyLevel);
    type.OPERATION(OpenStorePage).OPERATION(OpenTelegram).OPERATION(OpenDiscord).OPERATION(OpenVK);
    type.OPERATION(OpenX).OPERATION(OpenSupportChat);
}

void Functions::OnCreate() { RegisterOrLeave(*this); }

void Functions::OnStart() {
    // The previous scene may have been left during a pause, and a clock scale of 0 would then hold
    // this one still.
    Play();
    Log("Start Scene: {}", currentLevelName);
    const auto& preferences = Use<Preferences>();
    if (currentLevelName == levels::start) {
        const bool played = preferences.GetInt(CompletedKey(levels::outside)).has_value();
        // The methods are named by text, so renaming one means changing it here too. LoadLevel
        // does nothing unless levelNumber is 1, which the start scene has to provide.
        CallLater(played ? "LoadMenu" : "LoadLevel", loadingScreenSeconds);
    } else if (currentLevelName == levels::menu) {
        // Without a stored number the one set in the scene stays.
        levelNumber = preferences.GetInt("Level Number").value_or(levelNumber);
    }
}

void Functions::OnDestroy() {
    if (!handleScene.IsValid()) return;
    Scenes::Unload(handleScene);
    Log("Unload Scene Async");
}

void Functions::LoadMenu() { LoadScene(std::string(levels::menu)); }

void Functions::LoadLevel() {
    if (levelNumber == 1) LoadScene(std::string(levels::outside));
}

void Functions::LoadScene(const std::string& levelName) {
    Log("Start Load Scene Async");
    handleScene = Use<Scenes>().Request(levelName);
    Log("Loading Scene Async: {}", levelName);
    // The callback captures nothing, so it does not depend on this object still existing when the
    // load ends.
    handleScene.WhenDone([](const std::string& address, bool loaded) {
        loaded ? Log("Scene Loaded: {}", address) : Log("Scene Loading Failed!");
    });
}

void Functions::ReloadScene() { LoadScene(Use<Scenes>().Current()); }

// OnStart asks only whether the key exists; the 1 itself is not compared.
void Functions::CompleteLevel() { Use<Preferences>().SetInt(CompletedKey(currentLevelName), 1); }

void Functions::Pause() {
    // Stops game time only. The rest countdown in the shop waits in real seconds and goes on.
    GetWorld().clock.scale = 0;
    Log("Pause");
}

void Functions::Play() {
    GetWorld().clock.scale = 1;
    Log("Play");
}

void Functions::QuitGame() { Use<Application>().Quit(); }

void Functions::TaskPanelHide() { taskPanelAnimation->Play("Task Panel Hide"); }

void Functions::TaskPanelShow() { taskPanelAnimation->Play("Task Panel Show"); }

}  // namespace game
