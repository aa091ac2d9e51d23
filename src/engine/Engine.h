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

/// For hosts: the program leaves the screen, perhaps for good. Fingers, keys and gamepads let go, the sound
/// pauses and the preferences are written. The host runs no frames until the program is back, and then one as
/// long as the time away, which the world counts as an ordinary frame.
void EnterBackground(World& world);

}  // namespace engine
