#pragma once

#include <string_view>

/// The values of `Functions::currentLevelName` that rules depend on. A level's address is its name.
namespace game::levels {

inline constexpr std::string_view start = "Start";
inline constexpr std::string_view menu = "Menu";
inline constexpr std::string_view outside = "Outside";
inline constexpr std::string_view house = "House";
inline constexpr std::string_view explosion = "Explosion";
inline constexpr std::string_view drosk3 = "Drosk 3";
inline constexpr std::string_view drosk4 = "Drosk 4";
inline constexpr std::string_view drosk5 = "Drosk 5";
inline constexpr std::string_view road = "Road";

}  // namespace game::levels
