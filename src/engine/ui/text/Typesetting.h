#pragma once

#include <string>

#include "engine/ui/Placement.h"
#include "engine/ui/text/Markup.h"

namespace engine {

/// All that decides where the letters of a text go. Lengths are canvas units.
struct TextBox {
    std::string markup;
    Asset<Font> font;
    Vec2 size{0};
    Vec2 align{0};  ///< (0, 0) is the lower left, (1, 1) the upper right.
    float fontSize = 0;
    float minFontSize = 0;
    float lineSpacing = 1;
    float letterSpacing = 0;
    bool wrap = true;

    friend bool operator==(const TextBox&, const TextBox&) = default;
};

struct SetLetter {
    Letter letter;
    Vec2 pen;  ///< On the baseline, from the box's lower left.
};

struct SetText {
    std::vector<SetLetter> letters;  ///< Without the blanks.
    Area extent;
    float fontSize = 0;
    int lines = 0;
    bool fits = true;  ///< It lies inside the box, and no word had to be cut.
};

/// Breaks the text into lines at the largest font size allowed at which it fits, or else at the smallest.
SetText Typeset(const TextBox& box);

}  // namespace engine
