/*
 * Splits marked-up text into letters that each carry their full style. ParseMarkup walks the
 * string, offers each bracketed piece to Styles and takes what that refuses as plain text. Styles
 * keeps a stack for each kind of tag, and Dress reads the tops of them, so kinds may overlap
 * without being nested in one another.
 */
#include "engine/ui/text/Markup.h"

#include "engine/base/Text.h"

namespace engine {
namespace {

/// Chosen to be read on a dark ground.
constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"white", "#ffffff"}, {"red", "#f0584c"}, {"green", "#7ddb7a"}, {"yellow", "#ffd75e"}};

std::optional<Color> ReadColor(std::string_view text) {
    for (const auto& [name, code] : namedColors) {
        if (name == text) return ParseColor(code);
    }
    return ParseColor(text);
}

std::optional<float> ReadScale(std::string_view text) {
    if (!text.ends_with('%')) return std::nullopt;
    const auto percent = ParseNumber<float>(text.substr(0, text.size() - 1));
    // An empty optional compares as less than any number, so unreadable text fails here just as 0%
    // does. 120% gives 1.2.
    return percent > 0.0F ? std::optional(*percent / 100) : std::nullopt;
}

/// The tags that are open.
class Styles {
public:
    /// False if `tag`, given without its brackets, is none.
    bool Apply(std::string_view tag) {
        const bool closes = tag.starts_with('/');
        if (closes) tag.remove_prefix(1);
        const std::string_view name = tag.substr(0, tag.find('='));
        // The cap keeps a tag without '=' in range: `color` has an empty value, `color=red` has
        // `red`.
        const std::string_view value = tag.substr(std::min(name.size() + 1, tag.size()));

        if (name == "color") return Change(colors, closes, ReadColor(value));
        if (name == "size") return Change(scales, closes, ReadScale(value));
        // The whole tag is compared, so `b=1` stays text.
        if (tag == "b") return Change(bolds, closes, std::optional(true));
        if (tag == "i") return Change(italics, closes, std::optional(true));
        return false;
    }

    Letter Dress(char32_t code) const {
        Letter letter{{code, !bolds.empty(), !italics.empty()}};
        if (!colors.empty()) letter.color = colors.back();
        // Only the innermost size counts: 50% within 200% gives 0.5, not 1.
        if (!scales.empty()) letter.scale = scales.back();
        return letter;
    }

private:
    template <class T>
    static bool Change(std::vector<T>& open, bool closes, const std::optional<T>& value) {
        if (closes && !open.empty()) open.pop_back();
        if (!closes && value) open.push_back(*value);
        // A closing tag is swallowed even when nothing is open, while an opening one with an
        // unreadable value is left as text.
        return closes || value;
    }

    std::vector<Color> colors;
    std::vector<float> scales;
    std::vector<bool> bolds;
    std::vector<bool> italics;
};

}  // namespace

std::vector<Letter> ParseMarkup(std::string_view markup) {
    std::vector<Letter> letters;
    Styles styles;
    while (!markup.empty()) {
        const std::size_t tagEnd = markup.starts_with('<') ? markup.find('>') : std::string_view::npos;
        if (tagEnd != std::string_view::npos && styles.Apply(markup.substr(1, tagEnd - 1))) {
            markup.remove_prefix(tagEnd + 1);
            continue;
        }
        // Searching from 1 takes in a '<' that began no tag; from 0 the piece would be empty and
        // the loop would never end. In `<3 <b>`, `<3 ` becomes text and `<b>` is then tried by
        // itself.
        const std::string_view plain = markup.substr(0, markup.find('<', 1));
        for (const char32_t code : DecodeUtf8(plain)) letters.push_back(styles.Dress(code));
        markup.remove_prefix(plain.size());
    }
    return letters;
}

}  // namespace engine
