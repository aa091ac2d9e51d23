/*
 * Serves the main menu: starting anew, unlocking and choosing a difficulty, and opening outside
 * pages. The table of lockable difficulties names the widgets of each, so a single Unlock handles
 * all three. The link methods work out an address that may be absent and hand it to FollowLink,
 * which reports the tap and opens the page if there is one.
 */
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "game/Enemies/DifficultyLevelController.h"
#include "game/UI/Settings/Settings.h"
#include "game/core/Functions.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/StoreInfo.h"

namespace game {
namespace {

constexpr float transitionSeconds = 2.0F;

/// The parts of a difficulty that has to be unlocked.
struct Lockable {
    // Uses the numbering of SelectDifficultyLevel. Difficulty 1 has no entry because it is never
    // locked.
    int number;
    // Pointers to members name a field without an object, which lets the table be constant. Unlock
    // joins them to the actual menu.
    Ref<Image> MenuFields::*icon;
    Ref<SceneObject> MenuFields::*button;
    Ref<Label> MenuFields::*caption;
    Ref<Image> MenuFields::*arrow;
};

using Menu = MenuFields;
// Keep the numbers ascending. The last entry serves as the upper limit for a valid count, and the
// last one unlocked decides the icon shown for the difficulty.
constexpr std::array<Lockable, 3> lockables{{
    {2, &Menu::mediumLevelIconImage, &Menu::mediumLevelButton, &Menu::mediumLevelText, &Menu::arrow1Image},
    {3, &Menu::highLevelIconImage, &Menu::highLevelButton, &Menu::highLevelText, &Menu::arrow2Image},
    {4, &Menu::maxLevelIconImage, &Menu::maxLevelButton, &Menu::maxLevelText, &Menu::arrow3Image},
}};

void Unlock(MenuFields& menu, const Lockable& difficulty) {
    constexpr Color white{1};
    SceneObject& button = *(menu.*difficulty.button);
    button.Get<Image>().sprite = menu.greenButtonSprite;
    button.Get<Image>().color = white;
    button.Get<Button>().SetEnabled(true);
    (menu.*difficulty.icon)->color = white;
    (menu.*difficulty.caption)->color = white;
    (menu.*difficulty.arrow)->color = white;
    // The shared icon is overwritten by each call. For a count of 3 it takes the medium sprite,
    // then the high one, which stays.
    menu.difficultyLevelIconImage->sprite = (menu.*difficulty.icon)->sprite;
}

std::optional<std::string_view> InLanguage(const Phrase& addresses) {
    return addresses.In(Settings::instance->languageNumber);
}

}  // namespace

void Links::Describe(Type<Links>& type) {
    type.FIELD(mainStore).FIELD(secondStore).FIELD(channelRU).FIELD(channelEN).FIELD(chatServer);
    type.FIELD(community).FIELD(profile).FIELD(supportRU).FIELD(supportEN);
}

// Functions::Describe takes these in through Extends, so a new field of MenuFields belongs in this
// list and not in that one.
void MenuFields::Describe(Type<MenuFields>& type) {
    type.FIELD(lowLevelLightImage).FIELD(mediumLevelLightImage);
    type.FIELD(highLevelLightImage).FIELD(maxLevelLightImage);
    type.FIELD(mediumLevelIconImage).FIELD(highLevelIconImage).FIELD(maxLevelIconImage);
    type.FIELD(mediumLevelButton).FIELD(highLevelButton).FIELD(maxLevelButton).FIELD(greenButtonSprite);
    type.FIELD(mediumLevelText).FIELD(highLevelText).FIELD(maxLevelText);
    type.FIELD(arrow1Image).FIELD(arrow2Image).FIELD(arrow3Image);
    type.FIELD(difficultyLevelIconImage).FIELD(difficultyLevelController).FIELD(links);
}

void Functions::NewGame() {
    // Erased before the level loads, so its objects find nothing stored and fall back to their
    // first values; the shop, for one, starts again with 50 money.
    Use<Preferences>().DeleteAll();
    transitionPanelAnimation->Play("Transition 4");
    // Set before the delayed call, because LoadLevel ignores any number but 1.
    levelNumber = 1;
    CallLater("LoadLevel", transitionSeconds);
    AnalyticsEvents::instance->SendNewGameEvent();
}

void Functions::ActivateDifficultyLevelsPanels(int amountActivatedDifficultyLevelsPanels) {
    // A count of 5 is dropped here rather than treated as 4. A count of 3 unlocks 2 and 3, and a
    // count of 1 matches no entry in the loop.
    if (amountActivatedDifficultyLevelsPanels > lockables.back().number) return;
    for (const Lockable& difficulty : lockables) {
        if (difficulty.number <= amountActivatedDifficultyLevelsPanels) Unlock(*this, difficulty);
    }
}

void Functions::SelectDifficultyLevel(int selectedDifficultyLevelNumber) {
    difficultyLevelController->SetDifficultyLevelNumber(selectedDifficultyLevelNumber);
    int number = 0;
    for (const auto& light :
         {lowLevelLightImage, mediumLevelLightImage, highLevelLightImage, maxLevelLightImage})
        light->SetActive(++number == selectedDifficultyLevelNumber);
}

void Functions::OpenStorePage() {
    const StoreInfo::Store store = StoreInfo::instance->storeName;
    // Stays empty for a store that is neither of the two below, and then no page opens.
    std::optional<std::string_view> page;
    if (store == StoreInfo::Store::googlePlay) page = links.mainStore;
    if (store == StoreInfo::Store::ruStore) page = links.secondStore;
    FollowLink("Clicked_The_Vaskor_24_Store_Page", page);
}

void Functions::OpenTelegram() {
    FollowLink("Clicked_Telegram", InLanguage({links.channelRU, links.channelEN}));
}

void Functions::OpenSupportChat() {
    FollowLink("Clicked_Support", InLanguage({links.supportRU, links.supportEN}));
}

void Functions::FollowLink(const std::string& eventName, std::optional<std::string_view> address) {
    // Sent before the link is opened, since opening it may take the player out of the game.
    AnalyticsEvents::instance->SendSimpleEvent(AnalyticsEvents::everyTime, eventName);
    if (address) Use<Application>().OpenLink(std::string(*address));
}

}  // namespace game
