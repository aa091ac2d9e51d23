#pragma once

#include "playtest/Session.h"

namespace playtest {

enum class Foes : std::uint8_t { near, inSight };

/// Whether an enemy that is awake and near stands in plain view.
bool SeesEnemy(World& world);

/// Kills the enemies that are awake and near, the nearest first. It keeps the weapon in hand while that is of
/// use and takes another when not, and heals from the backpack when low. Raises a `Fault` on death.
void Fight(Session& session, Foes foes);

}  // namespace playtest
