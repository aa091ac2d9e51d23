#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using Preference = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, Preference, std::less<>>;

/// A line for each value, such as `int "Max FPS" "60"`. Every key and every value comes back exactly.
std::string EncodePreferences(const PreferenceMap& values);

/// None if the text is not in that form.
std::optional<PreferenceMap> DecodePreferences(std::string_view text);

}  // namespace engine
