/*
 * Reads colours, UTF-8 and padded text, and words a hint for a name that is not known. Bad input
 * raises nothing here: a malformed colour gives none, and broken UTF-8 gives U+FFFD in its place.
 */
#include "engine/base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <numeric>
#include <vector>

namespace engine {
namespace {

// Counts the insertions, removals and replacements between two words, keeping one row of the
// table: `row[i]` is the cost of turning the letters of `a` read so far into the first i of `b`.
// "cat" to "cart" gives 1.
std::size_t EditDistance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), 0);
    for (const char letter : a) {
        std::size_t diagonal = row[0]++;
        for (std::size_t i = 0; i < b.size(); ++i) {
            const std::size_t replaced = diagonal + (letter == b[i] ? 0 : 1);
            // The old value is saved before it is overwritten, as the next column needs it as its
            // diagonal.
            diagonal = row[i + 1];
            row[i + 1] = std::min({replaced, row[i] + 1, diagonal + 1});
        }
    }
    return row.back();
}

/// Takes one code point off the front of non-empty `text`.
char32_t TakeCodePoint(std::string_view& text) {
    constexpr char32_t replacement = 0xFFFD;
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0xE2 has three, so two more bytes follow. A single one
    // marks a continuation byte without a lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return replacement;
    char32_t point = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i) {
        // The byte that does not fit is left in `text`, so a cut sequence before an A gives U+FFFD
        // and then the A.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return replacement;
        point = point << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return point;
}

}  // namespace

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // A character that is no hex digit stops the parse short of the end. Eight digits just fill
    // the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Without an opacity the colour is opaque: #ff8000 becomes 0xFF8000FF.
    if (text.size() == 7) bits = bits << 8 | 0xFFU;
    return Color(bits >> 24, bits >> 16 & 0xFFU, bits >> 8 & 0xFFU, bits & 0xFFU) / 255.0F;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string points;
    while (!text.empty()) points += TakeCodePoint(text);
    return points;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const std::size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    // The second search cannot fail, since a character that is not blank was found above.
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

std::string Suggest(std::string_view wrong, std::span<const std::string_view> known) {
    constexpr std::size_t longestChoice = 16;
    if (known.empty()) return "there are none";
    const auto distance = [&](std::string_view name) { return EditDistance(wrong, name); };
    const std::string_view nearest = *std::ranges::min_element(known, {}, distance);
    // Up to 16 names are listed in full unless one is within two edits; a longer list gives its
    // nearest name, however far off.
    if (distance(nearest) <= 2 || known.size() > longestChoice)
        return fmt::format("did you mean '{}'?", nearest);
    return fmt::format("choose from {}", fmt::join(known, ", "));
}

}  // namespace engine
