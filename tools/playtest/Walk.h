#pragma once

#include "playtest/Session.h"

namespace playtest {

enum class Temper : std::uint8_t { peaceful, fighting };

/// Walks until the body is within reach of `target` or, if that is a trigger volume, has entered it.
/// When `fighting`, it stops for the enemies that it sees on the way. Raises a `Fault` if stuck or killed.
void Walk(Session& session, SceneObject& target, Temper temper);

/// The same, to a spot (x, z) of the level.
void Walk(Session& session, Vec2 spot, Temper temper);

}  // namespace playtest
