/*
 * Chooses the language of a scene and puts it into effect. `SetLanguage` decides between Russian
 * and English, and `ApplyLanguage` stores the number, writes the label groups that the scene has,
 * and switches the objects that exist once per language. The two language buttons enter at
 * `ApplyLanguage` too, so a change by hand takes the same path as the choice at creation.
 */
#include <algorithm>
#include <array>

#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/UI/Settings/Settings.h"
#include "game/services/StoreInfo.h"

namespace game {
namespace {

/// Russian, Belarusian and Ukrainian devices get the Russian texts.
constexpr std::array<std::string_view, 3> russianReaders{"ru", "be", "uk"};

/// The store's name goes in the gap.
constexpr Phrase demoMessage{
    "Привет! Меня зовут Браннок, и я делаю эту игру.\n"
    "Поздравляю с прохождением демоверсии игры \"Дроск 24\"!\n"
    "Пожалуйста, оставьте отзыв со своими идеями в {} и подпишитесь на наше сообщество в социальных сетях: "
    "там можно следить за разработкой и задать мне любой вопрос.\n"
    "Большое спасибо за то, что сыграли в мою игру!",
    "Hello there! My name is Brannoc, and I am the one making this game.\n"
    "Congratulations on finishing the demo of \"The Vaskor 24\"!\n"
    "Please leave a review with your ideas on {}, and subscribe to our community's social channels, where "
    "you can follow the development and ask me any questions you have.\n"
    "Thank you very much for playing my game!"};

constexpr float englishDemoMessageSize = 22.5F;
constexpr float russianOfferTitleSize = 30.0F;
constexpr float englishOfferTitleSize = 40.0F;

}  // namespace

// The choice comes from the `language` field and, when that is `automatic`, from the device. The
// stored number is not consulted, and is overwritten by the result.
void Settings::SetLanguage() {
    const bool russianDevice = std::ranges::count(russianReaders, Use<Application>().SystemLanguage()) > 0;
    switch (language) {
        case Languages::automatic: return russianDevice ? OnRussian() : OnEnglish();
        case Languages::russian: return OnRussian();
        case Languages::english: return OnEnglish();
    }
}

void Settings::SaveLanguage() { Use<Preferences>().SetInt("Language Number", languageNumber); }

void Settings::ApplyLanguage(int number) {
    const bool russian = number == russianNumber;
    // Set before any text is written, because `WriteDemoMessage` reads the field instead of taking
    // a parameter.
    languageNumber = number;
    SaveLanguage();

    WriteLabels(Group::everyScene, number);
    // The groups follow the scene's flags, since a label is written without a test that the scene
    // has it.
    if (!thisStart) WriteLabels(Group::afterStart, number);
    if (thisMenu) {
        WriteLabels(Group::menu, number);
        WriteDemoMessage();
        VKButton->SetActive(russian);
        XButton->SetActive(!russian);
    }
    if (thisGame) {
        WriteLabels(Group::level, number);
        getMoneyText3->fontSize = russian ? russianOfferTitleSize : englishOfferTitleSize;
        // The level's name matters only in game scenes, so `functions` is not used in the others.
        // Exactly one of the two decals is active outside.
        if (functions->currentLevelName == levels::outside) {
            drosk24Decal->SetActive(russian);
            vaskor24Decal->SetActive(!russian);
        } else if (functions->currentLevelName == levels::road) {
            WriteLabels(Group::road, number);
        }
        WriteLabels(Group::levelMessages, number);
    }
}

void Settings::WriteDemoMessage() const {
    const StoreInfo::Store store = StoreInfo::instance->storeName;
    // On this store the label keeps the text it already has.
    if (store == StoreInfo::Store::appStore) return;
    const std::string_view storeName = store == StoreInfo::Store::ruStore ? "RuStore" : "Google Play";
    // The gap has to be filled in both languages before the phrase picks one of them.
    const std::string ru = fmt::format(demoMessage.ru, storeName);
    const std::string en = fmt::format(demoMessage.en, storeName);
    Phrase{ru, en}.ShowOn(*finishedDemoMessageText, languageNumber);
    if (languageNumber == englishNumber) finishedDemoMessageText->fontSize = englishDemoMessageSize;
}

}  // namespace game
