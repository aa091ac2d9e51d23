/*
 * Sets the game up and runs its frames until the application asks to quit. Play takes the system's
 * answers, the lock on the data folder, the window and the world in that order, loads the first
 * scene and hands over to RunFrames. There each round waits for its time, reads the devices, runs
 * the world, draws and presents; in the background it ends after the devices. An error on the way
 * is reported through the world and passed on.
 */
#include "app/Play.h"

#include <SDL.h>

#include <climits>

#include "app/Devices.h"
#include "app/FrameClock.h"
#include "app/System.h"
#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Log.h"
#include "engine/graphics/Texture.h"
#include "engine/platform/AppSdk.h"
#include "engine/platform/Application.h"
#include "engine/platform/OwnFiles.h"
#include "engine/renderer/Renderer.h"
#include "game/Game.h"

namespace app {
namespace {

using namespace engine;

// The wall clock's ticks, so that runs started at different times get different seeds.
std::uint64_t FreshSeed() {
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

constexpr std::string_view iconAddress = "UI/Window Icon";

/// For the desktop's title bar and its list of windows. Without it the game still plays.
void ShowIcon(World& world, const Display& display) {
    auto& assets = world.Use<Assets>();
    if (!assets.Has<Texture>(iconAddress))
        return Log("the window has no icon: there is no \"{}\"", iconAddress);
    // Plain texels whatever form the bake gave it; SDL copies them, and only reads them.
    const Texture icon = assets.Take<Texture>(iconAddress)->Decoded();
    // The surface only points at the texels of icon, so icon must outlive it. The pitch is the
    // length of one row in bytes.
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<Texel*>(icon.texels.data()), icon.width, icon.height, CHAR_BIT * sizeof(Texel),
            icon.width * static_cast<int>(sizeof(Texel)), SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface) return LogError("the window has no icon: {}", SDL_GetError());
    SDL_SetWindowIcon(display.Handle(), surface.get());
}

void RunFrames(World& world, Display& display) {
    const auto& application = world.Use<Application>();
    Renderer renderer(world);
    renderer.WarmUp();
    Devices devices(world, display.Handle());
    // Made after the renderer has warmed up: it counts from its own making, and the first frame
    // would otherwise include the warming up.
    FrameClock clock;
    // Empty at first, so that the first frame sets it whatever the application asks for; later
    // only a change reaches the display.
    std::optional<bool> verticalSync;

    while (!application.QuitRequested()) {
        const float seconds = clock.AwaitFrame(application.targetFrameRate);
        devices.Poll();
        if (devices.InBackground()) {
            clock.StayAway();
            // Goes back to the loop's condition, so that a quit still ends the program in the
            // background.
            continue;
        }
        world.RunFrame(clock.Return(seconds));

        if (verticalSync != application.verticalSync) {
            verticalSync = application.verticalSync;
            display.SetVerticalSync(application.verticalSync);
        }
        renderer.Draw();
        display.Present();
    }
}

}  // namespace

void Play(const CommandLine& commandLine) {
    // What can fail without a window does so before one flashes up.
    EngineOptions options{
        .content = {ContentFolder::Baked(ProgramFolder() / "content")},
        .platform = AskSystem(commandLine),
        .audio = AudioOutput::soundCard,
    };
    // Before anything there is read or written, and until the world is gone.
    const DataFolderLock dataFolder(options.platform.dataFolder);
    Display display = Display::Window(commandLine.window);
    options.screenWidth = display.Width();
    options.screenHeight = display.Height();

    World world(FreshSeed());
    AddEngine(world, options);
    game::AddGame(world);
    try {
        world.Use<Scenes>().LoadNow(game::firstScene);
        ShowIcon(world, display);
        RunFrames(world, display);
    } catch (const std::exception& error) {
        // Needs a service of the world, so it happens while the world still exists and not in
        // main, which logs the error that is thrown on.
        world.Use<AppSdk>().ReportUncaught(error.what());
        throw;
    }
}

}  // namespace app
