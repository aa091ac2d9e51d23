/*
 * Supplies a label's font and its set letters. Typesetting is put off until `SetIn` is called, and
 * its result is kept until an input changes.
 */
#include "engine/ui/Label.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

std::string WithHeading(std::string_view text, std::string_view color) {
    // Without a line break the whole text is the heading and the rest is empty. "Shop\nOpen" wraps
    // "Shop" and leaves "\nOpen" as it was.
    const std::size_t end = std::min(text.find('\n'), text.size());
    return fmt::format("<size=125%><b><color={}>{}</color></b></size>{}", color, text.substr(0, end),
                       text.substr(end));
}

}  // namespace

void Label::Describe(Type<Label>& type) {
    type.FIELD(text).FIELD(font).FIELD(fontSize).FIELD(minFontSize).FIELD(color).FIELD(shadow);
    type.FIELD(align).FIELD(wrap).FIELD(lineSpacing).FIELD(letterSpacing).FIELD(headingColor);
}

void Label::Validate() const {
    if (fontSize <= 0) throw Fault("'fontSize' must be more than 0");
    // Checks the parsed letters, so the characters of tags need no glyphs.
    for (const Letter& letter : ParseMarkup(text)) {
        const char32_t code = letter.glyph.code;
        if (code != U'\n' && !FontInUse()->Has(code)) {
            throw Fault("the font \"{}\" has no glyph for U+{:04X}; write it another way",
                        FontInUse().Address(), static_cast<std::uint32_t>(code));
        }
    }
}

const Asset<Font>& Label::FontInUse() const {
    // Fetched at the first need and kept, for labels that name no font.
    if (!font && !fallback) fallback = Use<Assets>().Get<Font>(usualFont);
    return font ? font : fallback;
}

const SetText& Label::SetIn(Vec2 size) const {
    TextBox box{text,        FontInUse(),   size, align.Middle(), fontSize, minFontSize,
                lineSpacing, letterSpacing, wrap};
    if (!headingColor.empty()) box.markup = WithHeading(text, headingColor);
    // Compares every input in the box, so the public fields can be written directly without
    // marking anything as changed.
    if (box != lastBox) {
        lastSet = Typeset(box);
        lastBox = std::move(box);
    }
    return lastSet;
}

}  // namespace engine
