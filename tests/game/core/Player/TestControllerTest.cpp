/*
 * Drives the player's body through the on-screen sticks, the keys and the gamepad, and measures
 * what it does. The constructor loads the room and lets half a second pass before each test; from
 * then on Play runs the script steps, and Travel and Rise compare the body's position before and
 * after them. Touches carry an identifier in the script ("down 4", "move 4", "up 4"), while keys
 * and pad buttons are pressed directly on the world's devices. Whatever is pressed stays pressed
 * across Play calls, so a test has to let go before it measures something else.
 */
#include "engine/input/Gamepad.h"
#include "engine/input/Keys.h"
#include "engine/physics/RigidBody.h"
#include "engine/ui/Rect.h"
#include "game/core/Player/Test/PlayerMovement.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// "Controller Room" at 1280 x 720: the sticks' rings are 720 / 2.5 = 288 pixels wide, so 144 is the reach.
class TestController : public GameTest {
protected:
    static constexpr float reach = 144.0F;
    static constexpr float moveSpeed = 3.0F;
    static constexpr float lookSpeed = 0.5F;

    TestController() { Play("load \"Controller Room\"\n wait 0.5"); }

    /// How far the body goes during the script, across the floor.
    Vec2 Travel(const std::string& script) {
        // Travel only subtracts the end points, so a path that curves or comes back counts for
        // less than its length. The result's y holds the world's z.
        const Vec3 start = Body().Position();
        Play(script);
        const Vec3 end = Body().Position();
        return {end.x - start.x, end.z - start.z};
    }

    /// The highest that the body rises, within two seconds of the script.
    float Rise(const std::string& script) {
        // Only the frames after the script are sampled, so the script should do no more than start
        // the jump. A jump at 5 m/s lasts 2 * 5 / 9.81, about 1.02 seconds, so the loop also sees
        // the landing and leaves the body at rest for the next check.
        const float ground = Body().Position().y;
        Play(script);
        float highest = ground;
        for (int frame = 0; frame < 120; ++frame) {
            Play("frames 1");
            highest = std::max(highest, Body().Position().y);
        }
        return highest - ground;
    }

    SceneObject& Body() const { return Object("Test Body"); }
    PlayerMovement& Movement() const { return Body().Get<PlayerMovement>(); }
    JoysticksControlPanel& Panel() const { return Object("Joysticks").Get<JoysticksControlPanel>(); }
    Keys& Keyboard() { return GetWorld().Use<Keys>(); }
    Gamepad& Pad() { return GetWorld().Use<Gamepad>(); }
};

void ExpectNear(Vec2 found, Vec2 wanted, float tolerance, const std::string& what = "") {
    EXPECT_NEAR(found.x, wanted.x, tolerance) << what;
    EXPECT_NEAR(found.y, wanted.y, tolerance) << what;
}

TEST_F(TestController, StartsAt120FramesASecondWithSticksAFifthOfTheScreensHeight) {
    Play("expect frameRateCap == 120");
    // The ring's 288 pixels are two fifths of the 720 of the screen, which makes its radius, 144,
    // the fifth.
    EXPECT_EQ(Object("Left Joystick").Get<Rect>().size, Vec2(288));
    EXPECT_EQ(Object("Right Stick").Get<Rect>().size, Vec2(96));
    EXPECT_FALSE(Object("Left Stick").IsActiveInScene());
}

TEST_F(TestController, TheLeftStickStaysOnItsRingAndWalksAtMostAtFullSpeed) {
    Play("down 0 200 200\n frames 1");  // the mouse's finger, whose identifier is 0
    EXPECT_TRUE(Object("Left Stick").IsActiveInScene());
    // The stick is the finger's offset from where it went down, (200, 200), cut to the reach: a
    // finger at (900, 200) is 700 away and leaves the stick at 144. The logged line is "1" up to
    // the edge, the edge itself included, and "2" beyond it.
    const struct {
        Vec2 finger;
        Vec2 stick;
        const char* logged;
    } drags[] = {
        {{250, 230}, {50, 30}, "1"},
        {{200 + reach, 200}, {reach, 0}, "1"},
        {{900, 200}, {reach, 0}, "2"},
        {{200, -600}, {0, -reach}, "2"},
    };
    for (const auto& [finger, stick, logged] : drags) {
        // Emptied for each drag, so that the count below covers this move alone and shows that it
        // logs its line once.
        log.lines.clear();
        Play("move 0 {} {}\n frames 1", finger.x, finger.y);
        const std::string what = fmt::format("finger at {},{}", finger.x, finger.y);
        ExpectNear(Object("Left Stick").Get<Rect>().at, stick, 0.01F, what);
        ExpectNear(Panel().inputMoveVector, stick / reach, 1e-4F, what);
        EXPECT_EQ(std::ranges::count(log.lines, logged), 1) << what;
    }
    Play("down 3 300 300\n frames 1\n move 3 500 500\n frames 1");
    ExpectNear(Panel().inputMoveVector, {0, -1}, 1e-4F, "a second finger on the left is not the stick");

    // Facing +z, back along the stick at full speed.
    ExpectNear(Travel("wait 1"), {0, -moveSpeed}, 0.07F);
    // The finger is far to the right when it lifts, and the left stick still resets: a stick
    // belongs to the finger that took it, wherever that finger has gone.
    Play("move 0 900 200\n wait 0.5\n up 0\n frames 1");
    EXPECT_EQ(Object("Left Stick").Get<Rect>().at, Vec2(0));
    EXPECT_FALSE(Object("Left Stick").IsActiveInScene());
    EXPECT_EQ(Panel().inputMoveVector, Vec2(0));
    ExpectNear(Travel("wait 0.5"), Vec2(0), 1e-3F);
    Play("up 3");

    // A finger that lifts while the sticks are hidden is not seen to, but does not keep the stick.
    Play(
        "down 5 200 200\n frames 1\n set Joysticks.active false\n frames 1\n up 5\n set Joysticks.active "
        "true");
    EXPECT_FALSE(Object("Left Stick").IsActiveInScene());
    // If finger 5 still held the stick, finger 6 would be passed over as finger 3 was above.
    // Instead its 100 pixels give 100 / 144, about 0.69.
    Play("down 6 300 300\n frames 1\n move 6 400 300\n frames 1");
    ExpectNear(Panel().inputMoveVector, {100 / reach, 0}, 1e-4F);
}

TEST_F(TestController, TheRightFingerLooksAgainstItsDragTheFurtherTheFaster) {
    Play("down 4 1000 400\n frames 1");
    // The look is the starting point minus the finger, in pixels: from (1000, 400) to (1100, 400)
    // is -100. Unlike the left stick's vector it is neither divided by the reach nor cut to it, as
    // the 200 shows.
    const struct {
        Vec2 finger;
        Vec2 look;
    } drags[] = {{{1100, 400}, {-100, 0}}, {{1200, 400}, {-200, 0}}, {{1000, 250}, {0, 150}}};
    for (const auto& [finger, look] : drags) {
        Play("move 4 {} {}\n frames 1", finger.x, finger.y);
        ExpectNear(Panel().inputLookVector, look, 1e-4F);
    }

    const auto yaw = [&] { return Body().Forward(); };
    Play("move 4 1200 400\n frames 2");
    const Vec3 before = yaw();
    Play("wait 0.5");
    // 200 pixels at 0.5 turn 100 degrees a second.
    const float turned = glm::degrees(std::acos(std::clamp(glm::dot(before, yaw()), -1.0F, 1.0F)));
    // Half a second at 100 degrees a second makes 50. The clamp above keeps rounding from carrying
    // the dot product past 1, where acos would give NaN.
    EXPECT_NEAR(turned, 50.0F, 1.5F);
    EXPECT_NEAR(Body().Up().y, 1.0F, 1e-4F) << "it turns about its up axis only";

    // The pitch goes 75 degrees a second, and stops straight down or up.
    const struct {
        float fingerY;
        float pitch;
    } tips[] = {{250, -90}, {550, 90}};
    // The finger is 150 pixels from its start, and 150 * 0.5 is 75. The second row has to cross
    // from -90 to 90, which takes 180 / 75 = 2.4 seconds, so the three seconds of waiting reach
    // the stop and then push against it.
    for (const auto& [fingerY, pitch] : tips) {
        Play("move 4 1000 {}\n wait 1", fingerY);
        Play("wait 2\n expect PlayerMovement.anglePlayerCamera == {}", pitch);
        EXPECT_NEAR(std::abs(Object("Test Body/Camera").Forward().y), 1.0F, 1e-4F);
    }
    Play("up 4\n frames 1");
    EXPECT_EQ(Panel().inputLookVector, Vec2(0));
    EXPECT_FALSE(Object("Right Stick").IsActiveInScene());
}

TEST_F(TestController, WithPCOnlyTheKeysAndTheGamepadWalkAndTheLookStaysAsItWas) {
    Keyboard().Down("W");
    ExpectNear(Travel("wait 0.5"), Vec2(0), 1e-3F, "the sticks walk it");
    Keyboard().Up("W");

    // The drag is played for two frames before the scheme changes, so that the movement has
    // already taken the look from the panel. Lifting the finger afterwards no longer reaches it.
    Play("down 4 1000 400\n frames 1\n move 4 1100 400\n frames 2\n set PlayerMovement.controlSchemes PC");
    Play("up 4\n down 1 200 200\n frames 1\n move 1 300 200\n frames 2");
    EXPECT_EQ(Movement().inputLookVector, Vec2(-100, 0)) << "what the right finger last said";
    ExpectNear(Travel("wait 0.5"), Vec2(0), 1e-3F, "the left stick no longer walks");
    const Vec3 facing = Body().Forward();
    Play("wait 0.5");
    // The kept look of -100 turns 50 degrees a second, so 25 in this half second. The cosine of 25
    // degrees is 0.91, under the limit.
    EXPECT_LT(glm::dot(facing, Body().Forward()), 0.95F) << "and the body goes on turning";
    Play("up 1");
    // Cleared by hand, as no finger does it under this scheme. Otherwise the body would go on
    // turning and the two directions read below would soon be out of date.
    Movement().inputLookVector = Vec2(0);
    Play("frames 1");

    const Vec3 forward = Body().Forward();
    const Vec3 right = Body().Right();
    // The body has turned by some angle by now, so the travel is projected onto its own right and
    // forward instead of being compared along the world's axes.
    const auto across = [&](Vec2 travel) {
        return Vec2(glm::dot(Vec3(travel.x, 0, travel.y), right),
                    glm::dot(Vec3(travel.x, 0, travel.y), forward));
    };
    // Two keys together still walk at 3, which is 2.12 along each axis. The pad's stick scales the
    // speed, half a push giving 1.5, but counts for nothing while a key is held: with S down, its
    // 0.2 would otherwise add 0.6 sideways.
    const struct {
        std::vector<std::string> keys;
        Vec2 stick;
        Vec2 move;  ///< Along the body's right and forward, in a second.
    } cases[] = {
        {{"W"}, {0, 0}, {0, moveSpeed}},
        {{"W", "D"}, {0, 0}, Vec2(moveSpeed * std::sqrt(0.5F))},
        {{}, {-0.5F, 0}, {-moveSpeed / 2, 0}},
        {{"S"}, {0.2F, 0}, {0, -moveSpeed}},
    };
    for (const auto& [keys, stick, move] : cases) {
        for (const std::string& key : keys) Keyboard().Down(key);
        Pad().MoveLeftStick(stick);
        ExpectNear(across(Travel("wait 1")), move, 0.07F, fmt::format("{}", fmt::join(keys, "+")));
        for (const std::string& key : keys) Keyboard().Up(key);
        Pad().MoveLeftStick({0, 0});
        // One frame with everything released, so that the next row does not start with this row's
        // input.
        Play("frames 1");
    }
}

TEST_F(TestController, SpaceOrTheSouthButtonJumpsWithAnImpulseOfFiveUpwards) {
    // 1 kg at 5 m/s rises 5² / 2g. The jump is bound whichever sticks walk.
    const float height = 25.0F / (2 * 9.81F);
    EXPECT_NEAR(Rise("key Space"), height, 0.1F);
    EXPECT_NEAR(Body().Get<RigidBody>().Velocity().y, 0.0F, 0.05F) << "back on the floor";
    Play("set PlayerMovement.controlSchemes PC");
    Pad().Down("South");
    EXPECT_NEAR(Rise("frames 1"), height, 0.1F);
    // The button is still down from the jump before, and two seconds of frames have passed since.
    EXPECT_NEAR(Rise("frames 1"), 0.0F, 1e-3F) << "a held button jumps once";
    Pad().Up("South");
}

}  // namespace
}  // namespace game
