/*
 * Sends fingers to controls on a canvas and compares the words that their events leave in an Ear.
 * Heard returns what has come since it was last asked, so each check also starts the next one
 * afresh. Finger positions are in pixels while rectangles are in canvas units, two pixels to a
 * unit. Besides taps and drags, the tests cover controls that vanish under a finger and the
 * inspection that finds a spot to tap.
 */
#include "UiStage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Fade.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace engine {
namespace {

using Controls = UiStage;

constexpr std::string_view buttonOnArea = R"(
    {name: Area, TouchArea: {onPress: Ear.Hear on, onRelease: Ear.Hear off}},
    {name: Button, Rect: {anchor: bottomLeft, size: [100, 100]}, Fade: {},
     Button: {onPress: Ear.Hear press, onRelease: Ear.Hear release, onClick: Ear.Hear click}})";
// In pixels: this is unit (50, 50), the middle of the button. The other point is on the area
// alone, which fills the canvas.
constexpr Vec2 onButton{100, 100};
constexpr Vec2 offButton{900, 900};

TEST_F(Controls, AFingerBelongsToWhatItLandedOn) {
    LoadCanvas(buttonOnArea);
    Tap(onButton);
    EXPECT_EQ(Heard(), "press release click");

    Down(0, onButton);
    Down(1, offButton);
    // The fingers swap places, but the events still go to where they landed. No click is heard,
    // because finger 0 is lifted away from the button.
    Move(0, offButton);
    Move(1, onButton);
    EXPECT_EQ(world.Use<Touches>().All().size(), 2U);
    Up(0);
    Up(1);
    EXPECT_EQ(Heard(), "press on release off");
}

TEST_F(Controls, AnAreaIsReleasedByItsLastFinger) {
    LoadCanvas(buttonOnArea);
    Down(0, offButton);
    // The second finger's press is reported, but not its release, as the first still holds the
    // area.
    Tap(offButton);
    EXPECT_EQ(Heard(), "on on");
    Up(0);
    EXPECT_EQ(Heard(), "off");
}

TEST_F(Controls, AHeldButtonThatIsTakenAwayIsReleasedOnceAndNotClicked) {
    // The first case hides and shows the button within one frame, so comparing its state from
    // frame to frame would miss it.
    const std::function<void()> interruptions[] = {
        [&] { Object("Button").SetActive(false), Object("Button").SetActive(true); },
        [&] { Object("Canvas").SetActive(false); },
        [&] { Object("Button").Destroy(); },
        [&] { Get<Button>("Button").SetInteractable(false); },
        [&] { world.services.Tell(&Service::OnBackground); },
    };
    for (const auto& interrupt : interruptions) {
        LoadCanvas(buttonOnArea);
        Down(0, onButton);
        interrupt();
        RunFrames();
        EXPECT_EQ(Heard(), "press release");
        Up(0);
        EXPECT_EQ(Heard(), "");
    }
}

TEST_F(Controls, WhatIsHiddenLetsTapsThroughAndWhatIsDimmedDoesNot) {
    LoadCanvas(buttonOnArea);
    Get<Button>("Button").SetInteractable(false);
    Tap(onButton);
    EXPECT_EQ(Heard(), "");
    // Until now the disabled button has swallowed the tap. Only at opacity 0 does the area beneath
    // it get one.
    Get<Fade>("Button").opacity = 0;
    Tap(onButton);
    EXPECT_EQ(Heard(), "on off");
}

TEST_F(Controls, TogglesAndSlidersFireOnChangesOnly) {
    LoadCanvas(R"(
        {name: Toggle, Toggle: {onChange: Ear.Hear, isOn: true, mark: Mark}, children: [name: Mark]},
        {name: Slider, Rect: {anchor: bottomEdge, size: [0, 100]}, children: [{name: Bar, Rect: {}}],
         Slider: {onChange: Ear.Hear, value: 4, minimum: 2, maximum: 10, bar: Bar}})");
    auto& toggle = Get<Toggle>("Toggle");
    auto& slider = Get<Slider>("Slider");
    toggle.SetOn(true);
    slider.SetNumber(4);
    EXPECT_EQ(Heard(), "");
    // The value 4 is a quarter of the way from 2 to 10, and a quarter of 2000 pixels is 500.
    EXPECT_EQ(Get<Rect>("Bar").OnScreen().max.x, 500);

    Tap(offButton);
    EXPECT_FALSE(Object("Mark").IsActive());
    // Half of the width gives 6. Moving up leaves the slider but keeps x, so nothing fires; x 5000
    // is clamped to the maximum, 10.
    Down(0, {1000, 50});
    Move(0, {1000, 900});
    Move(0, {5000, 900});
    Up(0);
    EXPECT_EQ(Heard(), "false 6 10");

    Object("Canvas").SetActive(false);
    // Setters still clamp and fire while the canvas is inactive.
    toggle.SetOn(true);
    slider.SetNumber(-3);
    EXPECT_EQ(Heard(), "true 2");
}

TEST_F(Controls, ADragScrollsAndCoastsInsteadOfClicking) {
    LoadCanvas(R"(
        {name: View, Rect: {anchor: bottom, at: [0, 100], size: [1000, 200]}, ScrollView: {thumb: Thumb},
         Grid: {cell: [0, 200]}, children: [
            {name: First, Button: {onClick: Ear.Hear first}}, {name: Second, Button: {onClick: Ear.Hear second}},
            {name: Third, Button: {onClick: Ear.Hear third}}]},
        {name: Thumb, Rect: {}})");
    // Stopped game time must not stop scrolling, as in a paused game.
    world.clock.scale = 0;
    const auto& view = Get<ScrollView>("View");
    // The view spans pixels 200 to 600. This tap is on the second button's rectangle but outside
    // the view, so it must not click.
    Tap({500, 100});
    Down(0, {500, 300});
    Move(0, {505, 305});
    Up(0);
    EXPECT_EQ(Heard(), "first");
    EXPECT_EQ(FindFingerSpot(Object("Second")).obstacle, "is scrolled out of view");

    // A drag of 100 pixels scrolls 50 units. Holding still before letting go takes away the speed,
    // so it does not coast.
    Down(0, {500, 300});
    Move(0, {520, 400});
    RunFor(0.5F);
    Up(0);
    RunFor(1);
    EXPECT_EQ(view.Scrolled(), Vec2(0, 50));

    // The drag itself gives 150 units, and coasting does the rest up to the end: 600 units of
    // content less the 200 in view.
    Down(0, {500, 250});
    for (const int y : {350, 450, 550}) Move(0, {500, y});
    Up(0);
    RunFor(2);
    EXPECT_EQ(view.Scrolled(), Vec2(0, 400));
    EXPECT_FLOAT_EQ(Get<Rect>("Thumb").anchor.min.y, 0);
    EXPECT_FLOAT_EQ(Get<Rect>("Thumb").anchor.max.y, 1.0F / 3);
    Tap({500, 400});
    EXPECT_EQ(Heard(), "third");

    Down(0, {500, 500});
    Move(0, {500, 400});
    Up(0);
    // A tap on a coasting view stops it and is not a click.
    Tap({500, 400});
    const Vec2 caught = view.Scrolled();
    RunFor(1);
    EXPECT_EQ(view.Scrolled(), caught);
    EXPECT_EQ(Heard(), "");

    Object("View").SetActive(false);
    Object("View").SetActive(true);
    EXPECT_EQ(view.Scrolled(), Vec2(0));
}

TEST_F(Controls, InspectionTellsWhereAFingerGoesOrWhyNot) {
    LoadScene(R"(
        - name: Above
          Canvas: {order: 1}
          children:
            - {name: Cover, Rect: {anchor: [0, 0, 0.6, 1]}, Image: {blocksFingers: true}}
            - {name: Veil, Image: {}}
        - name: Canvas
          Canvas: {}
          Ear: {}
          children:
            - {name: Peeping, Button: {onClick: Ear.Hear click}}
            - {name: Covered, Rect: {anchor: left, size: [50, 50]}, Button: {}}
            - {name: Outside, Rect: {anchor: left, at: [-60, 0], size: [50, 50]}, Button: {}}
            - {name: Hidden, active: false, Button: {}})");
    // The cover takes the left 60 percent and blocks fingers; the veil fills its canvas but does
    // not. Peeping is therefore reachable only on the right, which is where its spot must be
    // found.
    EXPECT_EQ(FindFingerSpot(Object("Covered")).obstacle, "is covered by \"Above/Cover\"");
    EXPECT_EQ(FindFingerSpot(Object("Outside")).obstacle, "is off the screen");
    EXPECT_EQ(FindFingerSpot(Object("Hidden")).obstacle, "is hidden");
    EXPECT_EQ(FindFingerSpot(Object("Veil")).obstacle, "is not a control");
    EXPECT_THAT(ReachableControls(world), testing::ElementsAre(&Get<Button>("Peeping")));
    EXPECT_THAT(FindLayoutFlaws(world), testing::ElementsAre(testing::HasSubstr("Outside")));
    Tap(FindFingerSpot(Object("Peeping")).pixel.value());
    EXPECT_EQ(Heard(), "click");
}

}  // namespace
}  // namespace engine
