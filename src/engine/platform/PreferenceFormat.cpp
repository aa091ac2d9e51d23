/*
 * Turns preferences into lines of type, quoted key and quoted value, and back again. Both
 * directions take the type's word from `typeNames`, and a single entry that cannot be read makes
 * the whole decoding fail.
 */
#include "engine/platform/PreferenceFormat.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <iomanip>
#include <sstream>

namespace engine {
namespace {

/// In the order of `Preference`'s alternatives.
constexpr std::array<std::string_view, 3> typeNames{"int", "float", "text"};

/// Unlike `ParseNumber` it takes floats that are not finite: one odd value must not cost the whole file.
template <class Number>
std::optional<Preference> DecodeNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The number must fill the whole text: "60x" stops early and is refused.
    if (error != std::errc() || stop != end) return std::nullopt;
    return number;
}

std::optional<Preference> DecodeValue(std::string_view type, const std::string& text) {
    if (type == typeNames[0]) return DecodeNumber<int>(text);
    if (type == typeNames[1]) return DecodeNumber<float>(text);
    if (type == typeNames[2]) return text;
    return std::nullopt;
}

}  // namespace

std::string EncodePreferences(const PreferenceMap& values) {
    std::ostringstream lines;
    for (const auto& [key, value] : values) {
        // Floats get the shortest spelling that reads back as the same float, so 0.1f is written
        // as 0.1.
        const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, value);
        lines << typeNames[value.index()] << ' ' << std::quoted(key) << ' ' << std::quoted(text) << '\n';
    }
    return lines.str();
}

std::optional<PreferenceMap> DecodePreferences(std::string_view text) {
    PreferenceMap values;
    std::istringstream lines{std::string(text)};
    for (std::string type, key, spelling; lines >> type;) {
        // Quoted texts keep their blanks and line breaks, so one entry may span several lines.
        if (!(lines >> std::quoted(key) >> std::quoted(spelling))) return std::nullopt;
        std::optional<Preference> value = DecodeValue(type, spelling);
        if (!value) return std::nullopt;
        // If a key occurs twice, the later entry wins.
        values.insert_or_assign(key, std::move(*value));
    }
    return values;
}

}  // namespace engine
