#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text/Font.h"

namespace engine {

/// A character as the tags around it style it.
struct Letter {
    Glyph glyph;
    std::optional<Color> color;
    float scale = 1.0F;
};

/// Knows `<color=green>`, `<color=#rrggbbaa>`, `<b>`, `<i>` and `<size=120%>`. They nest, and each ends at
/// its closing tag, whatever value that names. Anything else in angle brackets is text.
std::vector<Letter> ParseMarkup(std::string_view markup);

}  // namespace engine
