/*
 * Picks the string for a language number and writes it on a label.
 */
#include "game/UI/Phrase.h"

#include "game/UI/Settings/Settings.h"

namespace game {

std::optional<std::string_view> Phrase::In(int languageNumber) const {
    if (languageNumber == russianNumber) return ru;
    if (languageNumber == englishNumber) return en;
    return std::nullopt;
}

// The language is read at the call, so a label already written does not follow a later change.
void Phrase::ShowOn(Label& label) const { ShowOn(label, Settings::instance->languageNumber); }

void Phrase::ShowOn(Label& label, int languageNumber) const {
    if (const auto text = In(languageNumber)) label.text = *text;
}

}  // namespace game
