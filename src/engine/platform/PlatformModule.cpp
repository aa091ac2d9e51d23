/*
 * Registers the platform services with a world and gives those that keep a file their path in the
 * data folder.
 */
#include "engine/platform/PlatformModule.h"

#include "engine/platform/AdSdk.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/AppSdk.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/world/World.h"

namespace engine {

void AddPlatform(World& world, const PlatformOptions& options) {
    const auto inDataFolder = [&](std::string_view name) {
        // Without this case an empty folder would yield a bare file name, and files would appear
        // in the working directory; an empty path makes the services keep nothing.
        return options.dataFolder.empty() ? Path() : options.dataFolder / name;
    };
    world.services.Add<Preferences>(world.clock, inDataFolder("preferences.txt"));
    world.services.Add<Application>(options);
    world.services.Add<FlatAnalytics>(world.clock, inDataFolder("analytics-flat.jsonl"));
    world.services.Add<NestedAnalytics>(world.clock, inDataFolder("analytics-nested.jsonl"));
    world.services.Add<AppSdk>(world.clock, inDataFolder("reports/crashes.jsonl"));
    world.services.Add<AdSdk>();
}

}  // namespace engine
