#pragma once

#include <functional>
#include <string>

#include "engine/base/Files.h"

namespace engine {

class World;

/// What a host knows about the device and about how the program was started.
struct PlatformOptions {
    Path dataFolder;                    ///< Where all that is kept goes. If empty, no file is touched.
    std::string systemLanguage = "en";  ///< An ISO 639 code, such as "en" or "ru".
    std::string deepLink;               ///< The link that the program was started with, if any.
    std::function<void(const std::string& url)> openLink;  ///< If empty, links are only recorded.
};

/// Adds `Preferences`, `Application`, `FlatAnalytics`, `NestedAnalytics` and `AppSdk`.
void AddPlatform(World& world, const PlatformOptions& options);

}  // namespace engine
