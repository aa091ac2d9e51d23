#pragma once

#include "app/CommandLine.h"
#include "engine/platform/PlatformModule.h"

namespace app {

/// The data folder, the language and the browser of this device. Raises a `FatalError` if there is no folder.
engine::PlatformOptions AskSystem(const CommandLine& commandLine);

}  // namespace app
