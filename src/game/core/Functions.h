#pragma once

#include "engine/animation/ClipPlayer.h"
#include "engine/assets/Scenes.h"
#include "game/Prelude.h"
#include "game/core/Levels.h"

namespace game {

/// Each scene's hub: it names the level, leads on to other scenes, and stops and resumes time.
class Functions : public Component {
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

    SceneLoad handleScene;
    int firstStartState = 0;
    int finishedEpisodeState = 0;
    Ref<ClipPlayer> transitionPanelAnimation;
    List<Ref<SceneObject>> gameObjects;
};

}  // namespace game
