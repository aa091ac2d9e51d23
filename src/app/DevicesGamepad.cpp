#include <array>

#include "app/Devices.h"
#include "engine/input/Gamepad.h"

namespace app {
namespace {

using namespace engine;

/// By where the buttons sit, whatever is printed on them.
constexpr std::array<std::pair<SDL_GameControllerButton, std::string_view>, 8> buttons{{
    {SDL_CONTROLLER_BUTTON_A, "South"},
    {SDL_CONTROLLER_BUTTON_B, "East"},
    {SDL_CONTROLLER_BUTTON_X, "West"},
    {SDL_CONTROLLER_BUTTON_Y, "North"},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Left Shoulder"},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Right Shoulder"},
    {SDL_CONTROLLER_BUTTON_START, "Start"},
    {SDL_CONTROLLER_BUTTON_BACK, "Back"},
}};

/// A stick at rest seldom reports exactly nothing.
constexpr float deadZone = 0.15F;
constexpr float axisRange = 32767.0F;

Vec2 WithoutDeadZone(Vec2 stick) {
    const float length = glm::length(stick);
    if (length <= deadZone) return Vec2(0);
    return stick / length * std::min((length - deadZone) / (1.0F - deadZone), 1.0F);
}

}  // namespace

void Devices::HandleGamepadDevice(const SDL_ControllerDeviceEvent& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        // Added gives an index among the devices; removed and every later event give an instance's id.
        SDL_GameController* opened = SDL_GameControllerOpen(event.which);
        if (opened) gamepads.emplace(SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(opened)), opened);
        return;
    }
    const auto gone = gamepads.find(event.which);
    if (gone != gamepads.end()) {
        SDL_GameControllerClose(gone->second);
        gamepads.erase(gone);
    }
    // What the one that is gone held must not stay held.
    leftStick = Vec2(0);
    world.Use<Gamepad>().Disconnect();
}

void Devices::HandleGamepadButton(const SDL_ControllerButtonEvent& event) {
    const auto* known = std::ranges::find(buttons, static_cast<SDL_GameControllerButton>(event.button),
                                          &std::pair<SDL_GameControllerButton, std::string_view>::first);
    if (known == buttons.end()) return;
    const std::string name(known->second);
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        world.Use<Gamepad>().Down(name);
    } else {
        world.Use<Gamepad>().Up(name);
    }
}

// SDL counts the vertical axis downwards.
void Devices::HandleGamepadAxis(const SDL_ControllerAxisEvent& event) {
    const float value = static_cast<float>(event.value) / axisRange;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTX) leftStick.x = value;
    if (event.axis == SDL_CONTROLLER_AXIS_LEFTY) leftStick.y = -value;
    world.Use<Gamepad>().MoveLeftStick(WithoutDeadZone(leftStick));
}

}  // namespace app
