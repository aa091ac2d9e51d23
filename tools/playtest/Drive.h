#pragma once

#include "playtest/Session.h"

namespace playtest {

/// Drives along the paved road, towards +z and round what stands on it, until the car is level with the
/// object of that name; on the last stretch it heads straight for it. The object may arrive on the way.
/// Raises a `Fault` if the car is stuck or loses its controls before that.
void Drive(Session& session, const std::string& target);

}  // namespace playtest
