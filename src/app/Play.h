#pragma once

#include "app/CommandLine.h"

namespace app {

/// Opens the window and runs the game until it quits. Raises whatever ends it otherwise.
void Play(const CommandLine& commandLine);

}  // namespace app
