#pragma once

#include <vector>

#include "engine/assets/ContentFolder.h"
#include "engine/audio/AudioModule.h"
#include "engine/platform/PlatformModule.h"

namespace engine {

class World;

/// What a host decides for a run. The defaults touch no device and no file of the user's.
struct EngineOptions {
    std::vector<ContentFolder> content;
    PlatformOptions platform;

    int screenWidth = 1280;
    int screenHeight = 720;

    AudioOutput audio = AudioOutput::none;
};

/// Adds every module's services and components to an empty world.
void AddEngine(World& world, const EngineOptions& options);

}  // namespace engine
