#pragma once

#include <optional>
#include <string_view>

#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

/// The values of `Settings::languageNumber`. Under any other, texts stay as they are.
inline constexpr int russianNumber = 1;
inline constexpr int englishNumber = 2;

/// One text in both languages. It only views its two strings.
struct Phrase {
    std::string_view ru;
    std::string_view en;

    std::optional<std::string_view> In(int languageNumber) const;

    /// Writes it in the scene's language.
    void ShowOn(Label& label) const;
    void ShowOn(Label& label, int languageNumber) const;
};

}  // namespace game
