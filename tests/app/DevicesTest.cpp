/*
 * Feeds made-up SDL events and key steering through the app's input code, and compares the
 * touches, button states and stick positions that come out. The fixture sets up a world with a
 * small interface on an offscreen display of 400 by 200. Events go through SDL's own queue, are
 * polled, and take effect in the frame that follows, whose touches are spelled as one text.
 */
#include "app/Devices.h"

#include "engine/display/Display.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/input/Gamepad.h"
#include "engine/input/InputModule.h"
#include "engine/platform/PlatformModule.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiModule.h"
#include "engine/world/Screen.h"
#include "support/Stage.h"

namespace app {
namespace {

using namespace engine;

class DevicesTest : public Stage {
protected:
    // The members are made before this body runs, so `devices` is built before these services are
    // added.
    DevicesTest() {
        world.services.Add<Screen>(display.Width(), display.Height());
        AddPlatform(world, {});
        AddInput(world);
        AddGraphics(world);
        AddUi(world);
        LoadScene(R"(
- name: Interface
  Canvas: {}
  children:
    - {name: Move Area, TouchArea: {}}
    - {name: Run Button, Rect: {anchor: bottomLeft, at: [20, 150], size: [40, 40]}, Button: {}}
    - {name: Window, active: false, Button: {}}
)");
    }

    /// Runs a frame and spells its touches.
    std::string NextTouches() {
        // The touches are read after the frame, so one that begins and moves within it appears
        // twice in the text.
        RunFrames();
        std::string text;
        for (const Touch& touch : world.Use<Touches>().All()) {
            text += fmt::format("{} {} {:.0f},{:.0f}; ", touch.id, NameOf(touch.phase), touch.position.x,
                                touch.position.y);
        }
        return text;
    }

    std::string After(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events) SDL_PushEvent(&event);
        devices.Poll();
        return NextTouches();
    }

    // SDL gives a finger's place as fractions of the window, counted from the top left.
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        return {.tfinger = {.type = type, .fingerId = id, .x = x, .y = y}};
    }

    // Unlike a finger's, this place is in window units: 10, 20 is 20 below the upper edge.
    static SDL_Event Mouse(Uint32 type, Uint8 button, int x, int y) {
        return {.button = {.type = type, .button = button, .x = x, .y = y}};
    }

    static SDL_Event Window(Uint8 change) { return {.window = {.type = SDL_WINDOWEVENT, .event = change}}; }

    // Must stay above `devices`, which takes its handle: members are made in the order of their
    // declaration.
    Display display = Display::Offscreen(400, 200);
    Devices devices{world, display.Handle()};
};

TEST_F(DevicesTest, FingersAndTheMouseAreKeptApartAndCountFromTheLowerLeft) {
    // These two differ only beyond 32 bits.
    constexpr SDL_FingerID first = 0;
    constexpr SDL_FingerID second = SDL_FingerID{1} << 40;
    // Fingers are numbered from 2 as they land, and the mouse is 0. Heights are turned over: 0.25
    // of 200 is 50 from the top and so 150 from the bottom, 1 becomes 0, and the mouse's 20
    // becomes 180.
    EXPECT_EQ(After({Finger(SDL_FINGERDOWN, first, 0.25F, 0.25F), Finger(SDL_FINGERDOWN, second, 0.75F, 1),
                     Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20)}),
              "2 began 100,150; 3 began 300,0; 0 began 10,180; ");
    // Letting go of the right button does not end the touch that the left one began.
    EXPECT_EQ(After({Finger(SDL_FINGERUP, first, 0.25F, 0.25F), Finger(SDL_FINGERMOTION, second, 0.5F, 0.5F),
                     Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 10, 20)}),
              "2 ended 100,150; 3 moved 200,100; 0 stationary 10,180; ");
}

TEST_F(DevicesTest, TheBackgroundCancelsFingersUntilTheyLandAgain) {
    After({Finger(SDL_FINGERDOWN, 7, 0.5F, 0.5F)});
    // The touch is cancelled where it last was, at half of 400 and half of 200.
    EXPECT_EQ(After({Window(SDL_WINDOWEVENT_MINIMIZED)}), "2 cancelled 200,100; ");
    EXPECT_TRUE(devices.InBackground());
    // The motion comes from a finger whose touch was cancelled, and it brings no new touch by
    // itself.
    EXPECT_EQ(After({Window(SDL_WINDOWEVENT_RESTORED), Finger(SDL_FINGERMOTION, 7, 0, 0)}), "");
    EXPECT_FALSE(devices.InBackground());
}

TEST_F(DevicesTest, KeysSteerAFingerThatLeavesButtonsAloneAndComesBackAfterThem) {
    KeyStick stick(world, 1);
    const auto push = [&](Vec2 direction) {
        stick.Push(direction, false);
        return NextTouches();
    };
    // The finger lands at 100,100 and moves by 20 within the same frame. Later pushes count from
    // the landing point, not from the last place, so going left gives 80,100 and not 80,120.
    EXPECT_EQ(push({0, 1}), "1 began 100,100; 1 moved 100,120; ");
    EXPECT_EQ(push({-1, 0}), "1 moved 80,100; ");

    Object("Window").SetActive(true);
    // The shown window takes the finger off, and the next push lands none while it stays.
    EXPECT_EQ(push({-1, 0}), "1 ended 80,100; ");
    EXPECT_EQ(push({0, 1}), "");

    Object("Window").SetActive(false);
    EXPECT_EQ(push({0, 1}), "1 began 100,100; 1 moved 100,120; ");
    // A push in no direction lifts the finger.
    EXPECT_EQ(push({0, 0}), "1 ended 100,120; ");
}

// Shift takes the stick's finger to the run button, as a thumb would, and leaves the mouse to look.
TEST_F(DevicesTest, ShiftHoldsTheRunButtonWithTheKeysFingerWhileItCanBeReached) {
    KeyStick stick(world, 1);
    struct Step {
        Vec2 direction;
        bool run;
        const char* window;  ///< What is shown or hidden before it.
        const char* touches;
        bool running;  ///< Whether the run button holds a finger afterwards.
    };
    // All steps use one stick and one scene, so each begins with the finger where the step before
    // left it, and their order matters. In the second, the finger leaves 100,120 and lands on the
    // button at 11,47 in a single frame; in the third, a direction does not draw it away. With the
    // button hidden, the finger goes back to steering though run is still asked for.
    const Step steps[] = {
        {{0, 1}, false, "", "1 began 100,100; 1 moved 100,120; ", false},
        {{0, 1}, true, "", "1 ended 100,120; 1 began 11,47; ", true},
        {{1, 0}, true, "", "1 stationary 11,47; ", true},
        {{0, 0}, true, "Window", "1 ended 11,47; ", false},
        {{0, 0}, true, "-Window", "1 began 11,47; ", true},
        {{0, 1}, true, "-Run Button", "1 ended 11,47; 1 began 100,100; 1 moved 100,120; ", false},
        {{0, 1}, true, "Run Button", "1 ended 100,120; 1 began 11,47; ", true},
        {{0, 1}, false, "", "1 ended 11,47; 1 began 100,100; 1 moved 100,120; ", false},
        {{0, 0}, false, "", "1 ended 100,120; ", false},
    };
    int number = 0;
    for (const auto& [direction, run, window, touches, running] : steps) {
        const std::string_view shown = window;
        // A leading minus hides the object. For "-Window" starts_with gives true, which counts as
        // 1 and cuts off the sign; for "Window" it gives 0 and the name stays whole.
        if (!shown.empty()) Object(shown.substr(shown.starts_with('-'))).SetActive(!shown.starts_with('-'));
        stick.Push(direction, run);
        EXPECT_EQ(NextTouches(), touches) << "step " << ++number;
        // Read after NextTouches, which runs the frame in which the button gets the touch.
        EXPECT_EQ(Get<Button>("Run Button").IsHeld(), running) << "step " << number;
    }
}

TEST_F(DevicesTest, AGamepadsButtonsGoByPlaceAndItsStickUpwardsAndOutOfTheDeadZone) {
    const auto button = [](Uint32 type, SDL_GameControllerButton which) {
        return SDL_Event{.cbutton = {.type = type, .button = static_cast<Uint8>(which)}};
    };
    const auto axis = [](SDL_GameControllerAxis which, Sint16 value) {
        return SDL_Event{
            .caxis = {.type = SDL_CONTROLLERAXISMOTION, .axis = static_cast<Uint8>(which), .value = value}};
    };
    const auto& gamepad = world.Use<Gamepad>();
    // SDL's A is the lower button, hence South. 3000 of 32767 is about 0.09, which the dead zone
    // swallows.
    After({button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A), axis(SDL_CONTROLLER_AXIS_LEFTX, 3000)});
    EXPECT_TRUE(gamepad.WasPressed("South") && gamepad.IsHeld("South"));
    EXPECT_EQ(gamepad.LeftStick(), Vec2(0)) << "a little to the side is nothing";
    // SDL counts this axis downwards, so a negative value is up. The sideways 3000 still stands
    // and would make the raw length about 1.004, which is why the length is checked against 1.
    After({axis(SDL_CONTROLLER_AXIS_LEFTY, -32767)});
    EXPECT_GT(gamepad.LeftStick().y, 0.99F);
    EXPECT_LE(glm::length(gamepad.LeftStick()), 1.0F);

    After({button(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_A),
           button(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_Y), axis(SDL_CONTROLLER_AXIS_LEFTY, 0),
           axis(SDL_CONTROLLER_AXIS_LEFTX, 32767)});
    EXPECT_FALSE(gamepad.IsHeld("South"));
    EXPECT_TRUE(gamepad.IsHeld("North"));
    EXPECT_EQ(gamepad.LeftStick(), Vec2(1, 0));

    // No release and no centred axis comes before this, so the removal alone has to clear North
    // and the stick.
    After({SDL_Event{.cdevice = {.type = SDL_CONTROLLERDEVICEREMOVED, .which = 99}}});
    EXPECT_FALSE(gamepad.IsHeld("North")) << "a gamepad that is gone holds nothing";
    EXPECT_EQ(gamepad.LeftStick(), Vec2(0));
}

}  // namespace
}  // namespace app
