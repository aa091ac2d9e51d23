#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

struct WindowOptions {
    std::string title;
    int width = 1280;
    int height = 720;
    bool fullScreen = false;  ///< At the desktop's size.
};

/// Something to draw on, of a fixed size, with an OpenGL ES 3.0 context that is current on the thread that
/// made it. One at a time. Making one raises a `FatalError` if the machine cannot provide it.
class Display {
public:
    /// Needs no desktop and shows nothing. Its pixels keep their opacity.
    static Display Offscreen(int width, int height);
    /// Starts SDL's video and events; the host polls them.
    static Display Window(const WindowOptions& options);

    /// In pixels.
    int Width() const { return width; }
    int Height() const { return height; }

    void SetVerticalSync(bool on);
    /// Shows what was drawn.
    void Present();

    SDL_Window* Handle() const { return window.get(); }

private:
    /// Keeps SDL's video running.
    struct Video {
        explicit Video(bool offscreen);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Display(const WindowOptions& options, bool offscreen);

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    int width = 0;
    int height = 0;
};

}  // namespace engine
