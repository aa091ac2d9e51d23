/*
 * Plays touch scripts against the player's body and checks where body and camera end up, which
 * sounds are heard and how stamina changes. The fixture restarts the game at the frame rate under
 * test and loads the same room for each test. Within a test, state carries over from one script to
 * the next: a finger put down stays down until a script lifts it, so many checks rely on a finger
 * an earlier line left holding. The measuring helpers compare a value before and after a script,
 * which lets them be chained in that way.
 */
#include "game/core/Player/PlayerController.h"

#include "engine/ui/Inspection.h"
#include "support/GameTest.h"

namespace game {
namespace {

using ::testing::StartsWith;

/// Its parameter is the number of frames a second.
class PlayerBodyTest : public GameTest, public ::testing::WithParamInterface<int> {
protected:
    // The rate has to be in the options before the restart, and the room is loaded after it, so
    // that the room runs at that rate.
    PlayerBodyTest() {
        options.framesPerSecond = GetParam();
        Restart();
        Play("load \"Test Room\"\n wait 0.1");
    }

    /// How far the body goes during the script.
    Vec3 Travel(const std::string& script) {
        // A copy of the place, not a reference, so the script cannot change it; the difference
        // keeps its sign, and backward travel comes out negative.
        const Vec3 start = Object("Player").Position();
        Play(script);
        return Object("Player").Position() - start;
    }

    /// How many sounds its feet make during the script.
    int Footfalls(const std::string& script) {
        const int before = Feet().Plays();
        Play(script);
        return Feet().Plays() - before;
    }

    AudioSource& Feet() const { return Object("Sounds/Footsteps").Get<AudioSource>(); }

    // Returns script text and presses nothing itself. The spot is looked up when this is called,
    // so the button must be reachable by then, else value() throws. Finger 5 stays down until "up
    // 5".
    std::string PressRun() const {
        const Vec2 spot = FindFingerSpot(Object("Run Button")).pixel.value();
        return fmt::format("down 5 {} {}\n", spot.x, spot.y);
    }

    // One pixel is enough for full speed. Finger 1 is left holding, so whoever plays this must
    // lift it with "up 1".
    const std::string pushForward = "down 1 400 300\n frames 1\n move 1 400 301\n";
};

// Movement that wrongly counted frames instead of time would differ fourfold between these two
// rates.
INSTANTIATE_TEST_SUITE_P(, PlayerBodyTest, ::testing::Values(30, 120), ::testing::PrintToStringParamName());

TEST_P(PlayerBodyTest, TheStickFloatsHasOneSpeedAndBelongsToOneFinger) {
    // Turned by 90 degrees, the body's forward is +x and its right is -z. The drag of (3, 4)
    // pixels has length 5, so it gives 4/5 of 3.5 m/s along x and 3/5 along -z.
    Object("Player").SetEuler({0, 90, 0});
    const Vec3 slanted = Travel("down 1 400 300\n frames 1\n move 1 403 304\n wait 1");
    EXPECT_NEAR(slanted.x, 3.5F * 0.8F, 0.01F);
    EXPECT_NEAR(slanted.z, -3.5F * 0.6F, 0.01F);

    // Finger 1 still holds the stick, so the second finger must neither bend nor replace its
    // direction.
    const Vec3 withSecond = Travel("down 2 500 300\n frames 1\n move 2 500 100\n wait 0.5\n up 2");
    EXPECT_GT(glm::dot(Direction(withSecond), Direction(slanted)), 0.999F);

    EXPECT_EQ(Travel("up 1\n wait 0.5"), Vec3(0));
    EXPECT_EQ(Travel("down 3 400 300\n wait 0.5"), Vec3(0)) << "a new finger starts from rest";
    EXPECT_NEAR(Travel("move 3 400 100\n wait 1").x, -3.5F, 0.01F);

    // MoveState false leaves a walk under way going, while LeftFingerState false drops the finger
    // and stops the body at once.
    EXPECT_NEAR(Travel("call PlayerController.MoveState false\n wait 1").x, -3.5F, 0.01F);
    EXPECT_EQ(Travel("call PlayerController.LeftFingerState false\n wait 0.5"), Vec3(0));
    Play(
        "up 3\n down 4 640 300\n frames 1\n"
        "expect PlayerController.leftFingerId == -1\n expect PlayerController.rightFingerId == -1");
}

TEST_P(PlayerBodyTest, TheRightFingerTurnsByPixelsTimesSensitivityTimesFrameLength) {
    // The turn is per pixel and per frame length: 120 pixels make 120 / 30 = 4 times lookSpeed at
    // 30 frames a second, but 1 times at 120.
    const float perPixel = PlayerController::instance->lookSpeed / static_cast<float>(GetParam());
    Play(
        "down 1 800 400\n frames 1\n move 1 860 430\n frames 5\n move 1 920 460\n frames 1\n up 1\n frames "
        "5");
    // A finger landing back at the first place must not swing the view back, and resting frames
    // add nothing.
    Play("down 2 800 400\n frames 5");
    EXPECT_NEAR(Object("Player").Euler().y, 120 * perPixel, 0.01F);
    EXPECT_NEAR(Object("Camera").LocalEuler().x, -60 * perPixel, 0.01F);

    Play("call PlayerController.LockCameraRotation\n move 2 900 400\n frames 2");
    EXPECT_NEAR(Object("Player").Euler().y, 120 * perPixel, 0.01F);
    // A drag of 400 pixels at speed 100 would be 333 degrees even at 120 frames a second, so the
    // angle must stop at its limit of 90.
    Play(
        "call PlayerController.UnlockCameraRotation\n set PlayerController.lookSpeed 100\n"
        "move 2 900 0\n frames 1\n expect PlayerController.playerCameraAngle == 90");
}

TEST_P(PlayerBodyTest, ARunUsesUpStaminaAndEndsInAWalkUntilTheButtonIsReleased) {
    // Set far back to leave room for 8 s of running at 6 m/s, which is 48 m. Those 8 s use 8 of
    // the 10 units of runTime, hence a fill near 0.2 below.
    Object("Player").SetPosition({0, 0.82F, -29});
    EXPECT_NEAR(Travel(PressRun() + "wait 8").z, 48, 0.3F);
    Play(R"(expect PlayerController.voiceBreath3Sound.volume > 0.9
            expect PlayerController.voiceBreath1Sound.volume == 0
            expect PlayerController.runButton.fill < 0.21
            expect PlayerController.runButton.fill > 0.19)");
    EXPECT_TRUE(Object("Breath/Heavy").Get<AudioSource>().IsPlaying());

    // Put back for room, with finger 5 still on the button. The 2 units left last about 2 s, then
    // the body walks on: 2 s at 3.5 m/s is 7 m.
    Object("Player").SetPosition({0, 0.82F, -29});
    Play("until PlayerController.walkState == true 2.2");
    EXPECT_NEAR(Travel("wait 2").z, 7, 0.01F);
    EXPECT_EQ(Travel("up 5\n wait 10"), Vec3(0));
    Play("expect PlayerController.runTime == 10\n expect PlayerController.voiceBreathSounds.active == false");

    Play(
        "set PlayerController.runTime 0\n call PlayerController.RunStart\n frames 1\n"
        "expect PlayerController.runState == false");
}

TEST_P(PlayerBodyTest, ARunIsRefusedWhileSteeringOrCrouchingAndEndedByMoveState) {
    // An untouched runTime of 10 after the hold shows that no run began, since a run would have
    // used some up.
    const std::string refused = "hold \"Run Button\" 0.2\n expect PlayerController.runTime == 10\n";
    Play(pushForward + refused + "up 1\n tap \"Crouch Button\"\n" + refused + "tap \"Crouch Button\"");
    // While running, the tap on crouch is refused. The finger stays on the button, so the
    // standstill after MoveState comes from the call and not from a release.
    Play(PressRun() + "wait 0.2\n tap \"Crouch Button\"\n expect PlayerController.squatState == false");
    EXPECT_EQ(Travel("call PlayerController.MoveState false\n wait 0.2").z, 0);
    Play("expect PlayerController.moveState == true");
}

TEST_P(PlayerBodyTest, FootstepsFollowPaceAndFloorAndStopWithTheBodyOrWithTime) {
    EXPECT_EQ(Footfalls("wait 2"), 0);
    EXPECT_EQ(Footfalls(pushForward + "wait 2.25"), 4);
    EXPECT_THAT(Feet().LastClip(), StartsWith("Steps/CementWalk/"));
    EXPECT_EQ(Footfalls("up 1\n wait 2"), 0);

    Play("spawn \"Snow Slab\" 0 0 14");
    EXPECT_EQ(Footfalls(PressRun() + "wait 1.4"), 4);
    EXPECT_THAT(Feet().LastClip(), StartsWith("Steps/SnowRun/"));

    // Finger 5 still holds the run, so only the pause can stop travel, footsteps and the use of
    // stamina.
    const std::string stamina = Play("call Functions.Pause\n get PlayerController.runTime");
    EXPECT_EQ(Travel("wait 1"), Vec3(0));
    EXPECT_EQ(Footfalls("wait 1"), 0);
    EXPECT_EQ(Play("get PlayerController.runTime"), stamina);
}

TEST_P(PlayerBodyTest, AJumpOnTheMoveRisesItsHeightAndLandsWithASoundButAShortDropIsSilent) {
    Play(pushForward + "tap \"Jump Button\"");
    float peak = 0;
    // Half a second of single frames, 15 or 60, sampling the height over the standing 0.82.
    for (int frame = 0; frame < GetParam() / 2; ++frame) {
        Play("frames 1");
        peak = std::max(peak, Object("Player").Position().y - 0.82F);
    }
    EXPECT_NEAR(peak, 1.33F, 0.08F);
    EXPECT_EQ(Footfalls("up 1\n tap \"Jump Button\"\n wait 0.6"), 1) << "no second jump from the air";
    EXPECT_THAT(Feet().LastClip(), StartsWith("Steps/JumpEnd/"));

    Object("Player").SetPosition({0, 1.8F, 0});
    EXPECT_EQ(Footfalls("wait 1"), 0);
    EXPECT_NEAR(Object("Player").Position().y, 0.82F, 0.005F);
}

TEST_P(PlayerBodyTest, CrouchingPassesUnderALowRoofAndCannotEndThere) {
    // The slab at height 1.2 acts as a roof and stops the upright body after 0.68 m instead of
    // 3.5. Finger 1 keeps pushing, so the crouched body then goes on beneath it.
    EXPECT_NEAR(Travel("spawn \"Snow Slab\" 0 1.2 5\n" + pushForward + "wait 1").z, 0.68F, 0.01F);
    EXPECT_GT(Travel("tap \"Crouch Button\"\n wait 1\n up 1").z, 2.5F);
    // Under the slab the tap cannot raise the body: the camera stays at 1.12, against 1.72 once it
    // has walked out and stood up.
    EXPECT_EQ(Footfalls("tap \"Crouch Button\"\n tap \"Jump Button\"\n wait 0.5"), 1);
    EXPECT_NEAR(Object("Camera").Position().y, 1.12F, 0.005F);

    Play(pushForward + "wait 2\n up 1\n tap \"Crouch Button\"\n wait 0.5");
    EXPECT_NEAR(Object("Camera").Position().y, 1.72F, 0.005F);
    Play("expect PlayerController.characterController.height == 1.6");
}

TEST_P(PlayerBodyTest, ScenesCanPushGlideAndTurnIt) {
    const std::string push = "call PlayerController.MoveFrom\n";
    EXPECT_NEAR(
        Travel("set PlayerController.targetDirection.x 2\n" + push + "wait 0.2\n" + push + "wait 1").x, 4.5F,
        0.2F);

    PlayerController& player = *PlayerController::instance;
    Play("spawn \"Snow Slab\" 20 5 0");
    player.targetTransform = Object("Snow Slab");
    // The slab hangs well above the body, so a forward x over 0.999 also shows that the body turns
    // level and does not tip up towards it.
    Play("call PlayerController.LookAtActive\n wait 2.1\n expect PlayerController.lookAtState == false");
    EXPECT_GT(Object("Player").Forward().x, 0.999F);

    // Each frame covers a tenth of what is left, at either rate: two frames make 1 - 0.9 * 0.9 =
    // 0.19 of the distance.
    const float away = 20 - Object("Player").Position().x;
    EXPECT_NEAR(Travel("set PlayerController.moveToState true\n frames 2").x, away * 0.19F, 0.01F);
    EXPECT_EQ(Travel("call Functions.Pause\n frames 2"), Vec3(0));
}

TEST_P(PlayerBodyTest, TheCameraShakesBackToRestAndTurnsToItsTarget) {
    const Vec3 rest = Object("Camera").LocalPosition();
    Play("call PlayerCamera.Shake\n frames 1");
    EXPECT_NE(Object("Camera").LocalPosition(), rest);
    // The second shake starts while the first is under way, and must still return to the original
    // place rather than to a shaken one.
    Play("call PlayerCamera.Shake\n wait 0.5");
    EXPECT_EQ(Object("Camera").LocalPosition(), rest);

    // With the camera at height 1.72, the slab is 10 m out and 10 m up, hence the direction (1, 1,
    // 0).
    Play(
        "spawn \"Snow Slab\" 10 11.72 0\n set PlayerCamera.target \"Snow Slab\"\n"
        "set PlayerCamera.lookAtState true\n wait 4");
    EXPECT_GT(glm::dot(Object("Camera").Forward(), Direction(Vec3(1, 1, 0))), 0.999F);
}

}  // namespace
}  // namespace game
