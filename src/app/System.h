#pragma once

#include "app/CommandLine.h"
#include "engine/platform/PlatformModule.h"

namespace app {

/// The data folder, the language and the browser of this device. Makes the folder, or raises a `FatalError`.
engine::PlatformOptions AskSystem(const CommandLine& commandLine);

}  // namespace app
