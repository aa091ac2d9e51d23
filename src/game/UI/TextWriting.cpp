/*
 * Reveals a text by moving one character at a time from the faint remainder to the typed part and
 * rebuilding the label. OnStart chooses the language and splits the text; WritingText relies on
 * replacedText and savedChars starting out equal.
 */
#include "game/UI/TextWriting.h"

#include "engine/assets/Assets.h"
#include "game/UI/Phrase.h"
#include "game/UI/Settings/Settings.h"

namespace game {
namespace {

/// Each with all of its UTF-8 bytes.
List<std::string> CharactersOf(std::string_view text) {
    List<std::string> characters;
    for (const char byte : text) {
        // Bytes of the form 10xxxxxx continue a character. The letter Я is D0 AF: D0 opens a new
        // entry and AF joins it.
        const bool continues = (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
        if (!continues || characters.empty()) characters.emplace_back();
        characters.back() += byte;
    }
    return characters;
}

}  // namespace

void TextWriting::Describe(Type<TextWriting>& type) {
    type.FIELD(RUText).FIELD(ENText).FIELD(targetText).FIELD(continueButton).FIELD(skipButton);
    type.FIELD(continueText).FIELD(skipText).FIELD(speedWriting).FIELD(SoundObjects);
    type.FIELD(replacedText).FIELD(savedChars);
}

void TextWriting::OnStart() {
    const int language = Settings::instance->languageNumber;
    if (const auto text = Phrase{RUText, ENText}.In(language)) {
        replacedText = *text;
        Phrase{"Продолжить", "Continue"}.ShowOn(*continueText);
        Phrase{"Пропустить", "Skip"}.ShowOn(*skipText);
        SoundObjects[language == russianNumber ? 0 : 1]->SetActive(true);
    }
    savedChars = CharactersOf(replacedText);
    WritingText();
}

Routine TextWriting::WritingText() {
    if (savedChars.empty()) co_return;
    std::string typed;
    for (int i = 0; i < savedChars.Count(); ++i) {
        // No wait precedes the first character, so 100 characters at 0.05 take 4.95 seconds.
        if (i > 0) co_await Seconds{speedWriting};
        // Erases by bytes, two for a Cyrillic letter, so the remainder never begins inside a
        // character.
        replacedText.erase(0, savedChars[i].size());
        typed += fmt::format("<color=#ffffffff>{}</color=#ffffffff>", savedChars[i]);
        targetText->text = fmt::format("{}<color=#ffffff22>{}</color=#ffffff22>", typed, replacedText);
    }
    skipButton->SetActive(false);
    continueButton->SetActive(true);
}

}  // namespace game
