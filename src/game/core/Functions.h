#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Scenes.h"
#include "game/Prelude.h"
#include "game/core/Levels.h"
#include "game/core/MenuFields.h"

namespace game {

/// Each scene's hub: it names the level, leads on to other scenes, and stops and resumes time.
class Functions : public Component, public MenuFields {
public:
    static inline Ref<Functions> instance;
    static void Describe(Type<Functions>& type);

    void LoadMenu();
    /// Only level 1 is known.
    void LoadLevel();
    void LoadScene(const std::string& levelName);
    /// Starts the running level again, from what was last saved.
    void ReloadScene();
    void CompleteLevel();

    /// Pauses do not nest: one `Play` undoes any number of them.
    void Pause();
    void Play();

    void QuitGame();
    void TaskPanelHide();
    void TaskPanelShow();

    // FunctionsMenu.cpp

    /// Erases all that is stored, money and settings too.
    void NewGame();
    /// Only unlocks, and does nothing for a count other than 2, 3 or 4.
    void ActivateDifficultyLevelsPanels(int amountActivatedDifficultyLevelsPanels);
    void SelectDifficultyLevel(int selectedDifficultyLevelNumber);
    void OpenStorePage();
    void OpenTelegram();
    void OpenDiscord() { FollowLink("Clicked_Discord", links.chatServer); }
    void OpenVK() { FollowLink("Clicked_VK", links.community); }
    void OpenX() { FollowLink("Clicked_X", links.profile); }
    void OpenSupportChat();

    std::string currentLevelName;
    int levelNumber = 0;
    Ref<SceneObject> firstButtons;
    Ref<SceneObject> continueGameButton;
    Ref<SceneObject> finishedEpisodePanel;
    Ref<ClipPlayer> taskPanelAnimation;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    /// The tap is reported even if there is nothing to open.
    void FollowLink(const std::string& eventName, std::optional<std::string_view> address);

    SceneLoad handleScene;
    int firstStartState = 0;
    int finishedEpisodeState = 0;
    Ref<ClipPlayer> transitionPanelAnimation;
    List<Ref<SceneObject>> gameObjects;
};

}  // namespace game
