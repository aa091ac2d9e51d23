/*
 * Turns SDL's events and the held keys into touches, keys and gamepad input for the world. Poll
 * drains the event queue through Handle, which sorts events by type, and then has the key stick
 * act on the keys as they stand after those events. The mouse, the key stick and real fingers
 * share one set of touches, so each works under finger numbers of its own. In the background the
 * key stick rests, and the fingers that were down are forgotten.
 */
#include "app/Devices.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/input/Keys.h"
#include "engine/platform/Application.h"

namespace app {
namespace {

using namespace engine;

// The mouse and the key stick keep one fixed number each, and real fingers count up from
// firstRealFinger, so that none of them moves or lifts another's touch.
constexpr int mouseFinger = 0;
constexpr int keyFinger = 1;
constexpr int firstRealFinger = 2;

constexpr int backgroundWaitMilliseconds = 250;

/// By the keys' places, so that it is the same on a Russian layout.
Vec2 HeldDirection() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    // Opposite keys cancel out: A and D together give x = 0. D and W give (1, 1), which is longer
    // than one; KeyStick evens that out.
    return {held[SDL_SCANCODE_D] - held[SDL_SCANCODE_A], held[SDL_SCANCODE_W] - held[SDL_SCANCODE_S]};
}

bool RunHeld() {
    const Uint8* held = SDL_GetKeyboardState(nullptr);
    return held[SDL_SCANCODE_LSHIFT] != 0 || held[SDL_SCANCODE_RSHIFT] != 0;
}

// A touch pad reports fingers as well, but their places are on the pad and not on the window.
bool IsTouchPad(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return type == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE || type == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

}  // namespace

Devices::Devices(World& played, SDL_Window* shownIn)
    : world(played), window(shownIn), keyStick(played, keyFinger) {
    // Otherwise each finger would come a second time as the mouse, and the mouse as a finger.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Nothing is typed, and an input method would swallow held keys.
    SDL_StopTextInput();
    // Without a gamepad, the touch screen and the keyboard still play.
    gamepadsReady = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!gamepadsReady) Log("no gamepads: {}", SDL_GetError());
}

Devices::~Devices() {
    // Closed while the subsystem they belong to is still running.
    for (const auto& [id, gamepad] : gamepads) SDL_GameControllerClose(gamepad);
    if (gamepadsReady) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void Devices::Poll() {
    // The null leaves the event that ends the wait in the queue, for the loop below to handle. The
    // limit lets the caller's loop keep turning when nothing happens.
    if (inBackground) SDL_WaitEventTimeout(nullptr, backgroundWaitMilliseconds);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) Handle(event);
    // Asked again because an event just handled may have sent the program to the background, where
    // a key still held would put a finger down anew.
    if (!inBackground) keyStick.Push(HeldDirection(), RunHeld());
}

void Devices::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: HandleMouseButton(event.button); break;
        case SDL_MOUSEMOTION:
            world.Use<Touches>().Move(mouseFinger, ToPixel({event.motion.x, event.motion.y}));
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event.key); break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED: HandleGamepadDevice(event.cdevice); break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandleGamepadButton(event.cbutton); break;
        case SDL_CONTROLLERAXISMOTION: HandleGamepadAxis(event.caxis); break;
        case SDL_WINDOWEVENT: HandleWindow(event.window); break;
        case SDL_APP_WILLENTERBACKGROUND: EnterBackground(); break;
        case SDL_APP_DIDENTERFOREGROUND: inBackground = false; break;
        case SDL_DROPFILE:
        case SDL_DROPTEXT: HandleDrop(event.drop); break;
        // SDL also makes this of SIGINT and SIGTERM.
        case SDL_QUIT: world.Use<Application>().Quit(); break;
        default: break;
    }
}

void Devices::HandleFinger(const SDL_TouchFingerEvent& event) {
    if (IsTouchPad(event.touchId)) return;
    auto& touches = world.Use<Touches>();
    // SDL gives a finger's place as parts of the window, from 0 to 1. In a window of 1280 by 720,
    // (0.25, 0.25) is the point (320, 180) counted from the top, and so the pixel (320, 540).
    const Vec2 pixel = ToPixel(Vec2(event.x, event.y) * WindowSize());
    const std::pair key(event.touchId, event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        // A finger that is already listed keeps its number, since try_emplace then changes
        // nothing.
        touches.Down(fingers.try_emplace(key, FreeFinger()).first->second, pixel);
    } else if (const auto finger = fingers.find(key); finger != fingers.end()) {
        // Lifting moves the touch first, so that it ends where the finger left the screen.
        touches.Move(finger->second, pixel);
        if (event.type != SDL_FINGERUP) return;
        touches.Up(finger->second);
        fingers.erase(finger);
    }
}

void Devices::HandleMouseButton(const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        world.Use<Touches>().Down(mouseFinger, ToPixel({event.x, event.y}));
    } else {
        world.Use<Touches>().Up(mouseFinger);
    }
}

// A key held down makes SDL repeat the press; only the first one counts.
void Devices::HandleKey(const SDL_KeyboardEvent& event) {
    const std::string name = SDL_GetScancodeName(event.keysym.scancode);
    if (event.type == SDL_KEYUP) {
        world.Use<Keys>().Up(name);
    } else if (event.repeat == 0) {
        world.Use<Keys>().Down(name);
    }
}

void Devices::HandleWindow(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_MINIMIZED: EnterBackground(); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: inBackground = false; break;
        default: break;
    }
}

/// A link that opens the running program arrives as if it were dropped on the window.
void Devices::HandleDrop(const SDL_DropEvent& event) {
    const std::string text = event.file;
    // The text is SDL's memory handed over to the receiver, so it is copied above and freed here
    // before anything looks at it.
    SDL_free(event.file);
    if (text.find("://") != std::string::npos) world.Use<Application>().ActivateDeepLink(text);
}

void Devices::EnterBackground() {
    // Minimising and the system's own notice may both come for one stay; the world is told once.
    if (std::exchange(inBackground, true)) return;
    // After this, a finger that was down before has no entry, so its motion and lifting are
    // ignored until it lands anew.
    fingers.clear();
    engine::EnterBackground(world);
}

int Devices::FreeFinger() const {
    // Gives the lowest number not in use: with 2 and 4 down it is 3, and the number of a lifted
    // finger is given out again.
    int id = firstRealFinger;
    while (std::ranges::any_of(fingers, [&](const auto& finger) { return finger.second == id; })) ++id;
    return id;
}

Vec2 Devices::WindowSize() const {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    return {width, height};
}

}  // namespace app
