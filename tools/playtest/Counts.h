#pragma once

#include <optional>
#include <string>

#include "playtest/Session.h"

namespace playtest {

/// The first of the player's counts (health, armour, rounds, items, fuel, money) that is below zero, as
/// `name value`; none if all are at zero or above, or if the scene has no player and no shop.
std::optional<std::string> FindNegativeCount(World& world);

}  // namespace playtest
