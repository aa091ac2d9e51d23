/*
 * Follows fingers and keys from the calls that report them to what a frame shows. Down, Move and
 * Up may come at any point between frames, and NextFrame runs one frame and spells its touches in
 * order. Only x is spelled, for the place and for the change.
 */
#include "engine/input/InputModule.h"
#include "engine/input/Keys.h"
#include "engine/input/Touches.h"
#include "support/Stage.h"

namespace engine {
namespace {

class Input : public Stage {
protected:
    Input() { AddInput(world); }

    /// Runs a frame and spells its touches.
    std::string NextFrame() {
        RunFrames();
        std::string text;
        for (const Touch& touch : Fingers().All()) {
            text += fmt::format("[{} {} at {} by {}]", touch.id, NameOf(touch.phase), touch.position.x,
                                touch.change.x);
        }
        return text;
    }

    Touches& Fingers() const { return world.Use<Touches>(); }
};

TEST_F(Input, EachFingerGoesThroughItsPhases) {
    Fingers().Down(7, {10, 0});
    EXPECT_EQ(NextFrame(), "[7 began at 10 by 0]");
    Fingers().Move(7, {15, 0});
    Fingers().Down(2, {500, 0});
    // Both moves of finger 7 join into one touch, whose change runs from 10 to 30.
    Fingers().Move(7, {30, 0});
    EXPECT_EQ(NextFrame(), "[7 moved at 30 by 20][2 began at 500 by 0]");
    Fingers().Up(7);
    // A move to the same place is no movement, so the finger counts as stationary.
    Fingers().Move(2, {500, 0});
    EXPECT_EQ(NextFrame(), "[7 ended at 30 by 0][2 stationary at 500 by 0]");
    world.services.Tell(&Service::OnBackground);
    EXPECT_EQ(NextFrame(), "[2 cancelled at 500 by 0]");
    // Finger 2 was cancelled by the background, so what still comes from it is ignored.
    Fingers().Move(2, {9, 0});
    Fingers().Up(2);
    EXPECT_EQ(NextFrame(), "");
}

TEST_F(Input, NothingWithinOneFrameIsLost) {
    Fingers().Down(0, {10, 0});
    Fingers().Move(0, {12, 0});
    Fingers().Up(0);
    Fingers().Down(0, {50, 0});
    // A second Down without an Up cancels the first touch where it was and begins a new one.
    Fingers().Down(0, {70, 0});
    EXPECT_EQ(NextFrame(),
              "[0 began at 10 by 0][0 moved at 12 by 2][0 ended at 12 by 0]"
              "[0 began at 50 by 0][0 cancelled at 50 by 0][0 began at 70 by 0]");
}

TEST_F(Input, AKeyIsPressedOnceHoweverShortOrLong) {
    auto& keys = world.Use<Keys>();
    keys.Down("A");
    // A is up again before the frame runs, so it was pressed but is not held.
    keys.Up("A");
    keys.Down("B");
    RunFrames();
    EXPECT_TRUE(keys.WasPressed("A") && !keys.IsHeld("A"));
    keys.Down("B");
    RunFrames();
    EXPECT_TRUE(keys.IsHeld("B") && !keys.WasPressed("B"));
    world.services.Tell(&Service::OnBackground);
    RunFrames();
    EXPECT_FALSE(keys.IsHeld("B"));
}

}  // namespace
}  // namespace engine
