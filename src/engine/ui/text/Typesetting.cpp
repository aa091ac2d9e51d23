/*
 * Breaks styled letters into lines, aligns them in a box and shrinks the text until it fits.
 * Typeset parses the markup once and makes a new Typesetter for each font size. Set first takes
 * and measures all the lines, since the height of the whole decides where the top one goes, and
 * then places them downwards. Places are in the box's units, with y up.
 */
#include "engine/ui/text/Typesetting.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

// As shares of the font size, the same for every font so that one can stand in for another.
constexpr float ascent = 0.94F;
constexpr float descent = 0.24F;

constexpr float shrinkStep = 0.95F;
constexpr float slack = 0.01F;  // keeps rounding from deciding whether a text fits

using Letters = std::span<const Letter>;

bool IsBlank(const Letter& letter) { return letter.glyph.code <= U' '; }

struct Line {
    Letters letters;
    float width = 0;
    float fontSize = 0;  ///< Of its largest letter.
};

/// One attempt, at one font size.
class Typesetter {
public:
    Typesetter(const TextBox& textBox, float fontSize) : box(textBox) { text.fontSize = fontSize; }

    SetText Set(Letters rest) && {
        std::vector<Line> lines;
        Vec2 size(0);
        while (!rest.empty()) {
            const Line& line = lines.emplace_back(Measure(TakeLine(rest)));
            size.x = std::max(size.x, line.width);
            // Leading goes between lines, so the last one adds none. At size 100 a line is 118
            // high, and a line spacing of 1.5 adds 59.
            size.y += (ascent + descent) * line.fontSize + (rest.empty() ? 0 : Leading(line));
        }
        // An align of 0 means left or bottom, 1 right or top. Text too large for the box gives a
        // negative rest and sticks out by the same shares.
        const Vec2 corner = (box.size - size) * box.align;
        text.extent = {corner, corner + size};
        text.lines = static_cast<int>(lines.size());
        text.fits = text.fits && size.x <= box.size.x + slack && size.y <= box.size.y + slack;

        float top = text.extent.max.y;
        for (const Line& line : lines) {
            Place(line, top - ascent * line.fontSize);
            top -= (ascent + descent) * line.fontSize + Leading(line);
        }
        return std::move(text);
    }

private:
    float Advance(const Letter& letter) const {
        return (box.font->Advance(letter.glyph) + box.letterSpacing) * text.fontSize * letter.scale;
    }

    float Leading(const Line& line) const {
        return (ascent + descent) * line.fontSize * (box.lineSpacing - 1);
    }

    /// The next line, with the blanks or the line break that end it.
    Letters TakeLine(Letters& rest) {
        std::size_t end = 0;
        std::size_t wordStart = 0;
        // Advance adds a spacing after each letter, though only the gaps between them count;
        // starting one short makes up for the last.
        float width = -box.letterSpacing * text.fontSize;
        while (end < rest.size()) {
            const Letter& letter = rest[end];
            width += Advance(letter);
            // The first letter is taken however wide it is, or Set would loop forever. Blanks may
            // hang over the edge, as Measure leaves them out at a line's end.
            if (box.wrap && end > 0 && !IsBlank(letter) && width > box.size.x + slack) {
                // Goes back to the last break: if the `e` of `ab cdef` is too wide, the line is
                // `ab ` and `cdef` starts the next. With no break the word itself is split, which
                // counts as not fitting and so asks for a smaller size.
                if (wordStart > 0) end = wordStart;
                text.fits = text.fits && wordStart > 0;
                break;
            }
            ++end;
            if (letter.glyph.code == U'\n') break;
            if (IsBlank(letter) || letter.glyph.code == U'-') wordStart = end;
        }
        return std::exchange(rest, rest.subspan(end)).first(end);
    }

    Line Measure(Letters letters) const {
        // The largest letter sets the line's height. There is always one, as TakeLine never
        // returns an empty line here.
        Line line{letters, 0, std::ranges::max(letters, {}, &Letter::scale).scale * text.fontSize};
        float pen = -box.letterSpacing * text.fontSize;
        for (const Letter& letter : letters) {
            pen += Advance(letter);
            if (!IsBlank(letter)) line.width = pen;
        }
        return line;
    }

    void Place(const Line& line, float baseline) {
        Vec2 pen((box.size.x - line.width) * box.align.x, baseline);
        for (const Letter& letter : line.letters) {
            // Blanks draw nothing but still move the pen.
            if (!IsBlank(letter)) text.letters.push_back({letter, pen});
            pen.x += Advance(letter);
        }
    }

    const TextBox& box;
    SetText text;
};

}  // namespace

SetText Typeset(const TextBox& box) {
    const std::vector<Letter> letters = ParseMarkup(box.markup);
    SetText text = Typesetter(box, box.fontSize).Set(letters);
    // Ends at the least size even if the text is still too large: from 20 with a least size of
    // 18.5 it tries 19, then 18.5.
    while (!text.fits && box.minFontSize > 0 && text.fontSize > box.minFontSize)
        text = Typesetter(box, std::max(text.fontSize * shrinkStep, box.minFontSize)).Set(letters);
    return text;
}

}  // namespace engine
