/*
 * Opens one SDL window with an OpenGL ES 3.0 context, on the desktop or on SDL's offscreen driver.
 * Both factories end in the private constructor, which starts video, refuses a driver that shows
 * nothing, opens the window and then makes the context. Each step needs the one before it, and the
 * members are declared in that order, so they are torn down in reverse, also when a step throws.
 */
#include "engine/display/Display.h"

#include <SDL.h>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr int channelBits = 8;
constexpr int depthBits = 24;
constexpr int stencilBits = 8;

/// With no desktop to be found SDL falls back to a driver that shows nothing, where a player would wait for
/// a window for ever.
bool FellBackToNoDisplay() {
    // SDL gives null here until video has started, and a string_view cannot be made from null, so
    // `Video` must be constructed first.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A hint that is set, by `Video` or through the environment, means that such a driver was
    // asked for.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

SDL_Window* OpenWindow(const WindowOptions& options, bool offscreen) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, channelBits);
    }
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, offscreen ? channelBits : 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, depthBits);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, stencilBits);

    int width = options.width;
    int height = options.height;
    // If the desktop's mode cannot be read, the window stays an ordinary one of the size in
    // `options`.
    Uint32 flags = SDL_WINDOW_OPENGL;
    // A window manager resizes a full-screen window only later, and the size is needed now.
    if (SDL_DisplayMode desktop; options.fullScreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        width = desktop.w;
        height = desktop.h;
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) throw FatalError("no window for OpenGL ES 3.0 can be opened: {}", SDL_GetError());
    return window;
}

}  // namespace

Display::Video::Video(bool offscreen) {
    if (offscreen) {
        // SDL chooses its driver while it starts video, so the hint must come before that; the
        // override priority beats the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Nobody polls events here, so Ctrl+C must not be turned into one.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError("there is no display: {}", SDL_GetError());
}

Display::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

Display Display::Offscreen(int width, int height) { return {{.width = width, .height = height}, true}; }
Display Display::Window(const WindowOptions& options) { return {options, false}; }

Display::Display(const WindowOptions& options, bool offscreen)
    : video(offscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    if (FellBackToNoDisplay()) throw FatalError("there is no display: start the game from a desktop");
    window.reset(OpenWindow(options, offscreen));
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) throw FatalError("the graphics driver offers no OpenGL ES 3.0: {}", SDL_GetError());
    // Read back in pixels, since the window may not have got the size that was asked for.
    SDL_GL_GetDrawableSize(window.get(), &width, &height);
}

void Display::SetVerticalSync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) Log("vertical sync cannot be set: {}", SDL_GetError());
}

void Display::Present() { SDL_GL_SwapWindow(window.get()); }

}  // namespace engine
