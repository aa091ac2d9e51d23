#pragma once

#include "engine/base/Files.h"
#include "engine/base/Math.h"
#include "engine/base/Node.h"

namespace bake {

using namespace engine;

}  // namespace bake
