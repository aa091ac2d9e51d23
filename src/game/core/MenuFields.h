#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

class DifficultyLevelController;

/// The addresses that the menu's links open.
struct Links {
    static void Describe(Type<Links>& type);

    std::string mainStore, secondStore;
    std::string channelRU, channelEN;
    std::string chatServer;
    std::string community, profile;
    std::string supportRU, supportEN;
};

/// The fields of `Functions` that only the menu sets. The scene holds the locked look of the difficulties.
struct MenuFields {
    static void Describe(Type<MenuFields>& type);

    /// The marks of the chosen difficulty.
    Ref<SceneObject> lowLevelLightImage, mediumLevelLightImage, highLevelLightImage, maxLevelLightImage;
    Ref<Image> mediumLevelIconImage, highLevelIconImage, maxLevelIconImage;
    Ref<SceneObject> mediumLevelButton, highLevelButton, maxLevelButton;
    Asset<Texture> greenButtonSprite;  ///< The look of an unlocked button.
    Ref<Label> mediumLevelText, highLevelText, maxLevelText;
    Ref<Image> arrow1Image, arrow2Image, arrow3Image;
    Ref<Image> difficultyLevelIconImage;  ///< Shows the highest one that is unlocked.
    Ref<DifficultyLevelController> difficultyLevelController;
    Links links;
};

}  // namespace game
