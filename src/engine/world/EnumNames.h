#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {

/// The compiler spells this function "... [with auto value = game::Surface::Surfaces::snow]", and a value
/// without a name as a cast.
template <auto value>
constexpr auto EnumeratorName() {
    std::string_view spelling = __PRETTY_FUNCTION__;
    spelling.remove_suffix(1);
    const std::size_t start = spelling.find_last_of(":) ") + 1;
    return spelling[start - 1] == ':' ? spelling.substr(start) : std::string_view();
}

template <class Enum, std::size_t... values>
constexpr auto EnumeratorNames(std::index_sequence<values...> /*unused*/) {
    return std::array{EnumeratorName<static_cast<Enum>(values)>()...};
}

}  // namespace detail

/// The names of a scoped enumeration's values 0 to 63, by value; empty where there is none.
template <class Enum>
inline constexpr auto enumNames = detail::EnumeratorNames<Enum>(std::make_index_sequence<64>());

template <class Enum>
constexpr std::string_view NameOf(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < enumNames<Enum>.size() ? enumNames<Enum>[index] : std::string_view();
}

}  // namespace engine
