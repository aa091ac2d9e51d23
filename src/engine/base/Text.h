#pragma once

#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine {

/// The number that the whole of `text` spells, whatever the locale; none if it is not one, or not finite.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

/// "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseColor(std::string_view text);

/// The code points of UTF-8 text. Bytes that are not UTF-8 become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);

std::string_view Trim(std::string_view text);

/// The end of an error message about a name that is not among `known`: the nearest one, or else the choice.
std::string Suggest(std::string_view wrong, std::span<const std::string_view> known);

}  // namespace engine
