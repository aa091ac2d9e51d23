#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Lands, slides and lifts up to three fingers at random, on controls and off them.
void Monkey(Session& session, float seconds);

}  // namespace playtest
