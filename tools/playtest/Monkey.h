#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Lands, slides and lifts up to three fingers at random, on controls and off them. Raises a `Fault` as
/// soon as one of the player's counts is below zero (see `FindNegativeCount`).
void Monkey(Session& session, float seconds);

}  // namespace playtest
