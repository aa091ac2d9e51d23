#pragma once

#include <SDL.h>

#include <map>

#include "app/KeyStick.h"

namespace app {

/// Tells a world what the touch screen, the mouse, the keyboard and the system around the window do.
class Devices {
public:
    Devices(engine::World& played, SDL_Window* shownIn);
    Devices(const Devices&) = delete;
    Devices& operator=(const Devices&) = delete;
    ~Devices();

    /// Before each frame. In the background it waits a little for something to happen.
    void Poll();

    /// No frames are run meanwhile.
    bool InBackground() const { return inBackground; }

private:
    void Handle(const SDL_Event& event);
    void HandleFinger(const SDL_TouchFingerEvent& event);
    void HandleMouseButton(const SDL_MouseButtonEvent& event);
    void HandleKey(const SDL_KeyboardEvent& event);
    void HandleWindow(const SDL_WindowEvent& event);
    // DevicesGamepad.cpp
    void HandleGamepadDevice(const SDL_ControllerDeviceEvent& event);
    void HandleGamepadButton(const SDL_ControllerButtonEvent& event);
    void HandleGamepadAxis(const SDL_ControllerAxisEvent& event);
    void HandleDrop(const SDL_DropEvent& event);
    void EnterBackground();

    int FreeFinger() const;
    engine::Vec2 WindowSize() const;
    /// From SDL's window coordinates, which count from the top.
    engine::Vec2 ToPixel(engine::Vec2 point) const { return {point.x, WindowSize().y - point.y}; }

    engine::World& world;
    SDL_Window* window;
    KeyStick keyStick;
    std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers;  ///< The real ones that are down.
    std::map<SDL_JoystickID, SDL_GameController*> gamepads;       ///< All of them play as one.
    engine::Vec2 leftStick{0};                                    ///< As the axes last reported.
    bool gamepadsReady = false;
    bool inBackground = false;
};

}  // namespace app
