#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/base/Files.h"
#include "engine/display/Display.h"

namespace app {

/// What the program's arguments ask for.
struct CommandLine {
    static const std::string_view usage;

    /// Takes the arguments after the program's name. Raises a `FatalError` that names a wrong one.
    static CommandLine Parse(std::span<const std::string_view> arguments);

    engine::WindowOptions window{.title = "The Vaskor 24"};
    engine::Path dataFolder;  ///< Empty for the user's own.
    std::string deepLink;
    bool help = false;
};

}  // namespace app
