#pragma once

// What nearly every component's header needs, and the engine's names without their prefix.

#include "engine/assets/Asset.h"
#include "engine/base/List.h"
#include "engine/world/Routine.h"
#include "engine/world/SceneObject.h"

namespace game {

using namespace engine;  // NOLINT(google-build-using-namespace)

}  // namespace game
