/*
 * Drives the car on a paved plain and on the road, and checks its speed, drag, steering, rescue
 * and camera. Keys pressed through Keyboard stay down until they are released, while Play runs
 * script lines that let time pass and check fields. The car's speed is in km/h, so it is divided
 * by 3.6 wherever it meets metres and seconds.
 */
#include "game/Car/CarTest.h"

namespace game {
namespace {

using HandlingTest = CarTest;

TEST_F(HandlingTest, ReachesItsSpeedOnTheRoadAndLosesItInTheSnow) {
    GoToSkidPad();
    EXPECT_LT(Car().Speed(), 0.1F);
    Keyboard().Down("W");
    Play("until Vehicle.speed > 100 11\nwait 15");
    EXPECT_NEAR(Car().Speed(), 130, 5);
    EXPECT_NEAR(Object("Car").Position().x, 0, 1);

    Object("Skid Pad").SetTag("vcement");
    Object("Skid Pad").Get<Collider>().SetFriction(0.5F);
    Play("wait 6\nexpect Vehicle.speed < 50\nexpect Vehicle.speed > 25");
    // The friction of the ground's collider becomes the stiffness of the wheel, sideways and
    // forwards alike.
    EXPECT_FLOAT_EQ(Car().wheels[0]->sidewaysFriction.stiffness, 0.5F);
    EXPECT_FLOAT_EQ(Car().wheels[0]->forwardFriction.stiffness, 0.5F);
    EXPECT_EQ(Car().engineHealth, 200);
}

TEST_F(HandlingTest, TheDragIsLowOnlyOverPavingAndKeptOverAGap) {
    GoToSkidPad();
    // The case of the tag counts: on vcement the drag is 0.45, on vCement 0.05.
    Play(R"(expect Car:RigidBody.drag == 0.05
            set "Skid Pad".tag "vcement"
            frames 2
            expect Car:RigidBody.drag == 0.45
            set "Skid Pad".tag "vCement")");
    // Over a gap deeper than the probe's 2 m the drag stays as it was, high or low.
    for (const char* kept : {"0.45", "0.05"}) {
        // The tag was set back with no frame after it, so the first pass begins with 0.45 still in
        // force. The 2 s at its end let the car land on paving, which gives the 0.05 that the
        // second pass expects to be kept.
        Car().PutAt({0, padHeight + 5, -1000}, FromEuler({0, 0, 0}));
        Play("frames 2\nexpect Car:RigidBody.drag == {}\nwait 2", kept);
    }
    Play("expect Car:RigidBody.drag == 0.05");
}

TEST_F(HandlingTest, SwervesAtFullSpeedWithoutTippingThenBrakesAndReverses) {
    GoToSkidPad();
    Keyboard().Down("Up");
    Play("wait 20");
    for (const auto& [key, side] : {std::pair("D", 1.0F), {"A", -1.0F}, {"D", 1.0F}}) {
        Keyboard().Down(key);
        for (int frame = 0; frame < 150; ++frame) {
            session->RunFrames();
            // This allows a tilt of about 11 degrees.
            ASSERT_GT(Object("Car").Up().y, 0.98F);
        }
        // Turning rate times speed in m/s is the sideways acceleration in m/s². The side's sign
        // makes it positive for both keys.
        const float cornering = Object("Car").Get<RigidBody>().Spin().y * side * Car().Speed() / 3.6F;
        EXPECT_NEAR(cornering, 9, 3);
        Keyboard().Up(key);
    }
    Play("expect Vehicle.speed > 100");
    Keyboard().Down("S");
    Play("until Vehicle.speed < 3 4.5\nwait 3");
    EXPECT_LT(glm::dot(Object("Car").Get<RigidBody>().Velocity(), Object("Car").Forward()), -4);
}

TEST_F(HandlingTest, WhatIsSeenOfItMovesEvenlyBetweenPhysicsSteps) {
    GoToSkidPad();
    Keyboard().Down("W");
    Play("wait 20");
    for (int frame = 0; frame < 30; ++frame) {
        const float before = Object("Car/Shell").Position().z;
        session->RunFrames();
        // At 130 km/h this is about 0.6 m a frame. A shell that moved only when physics steps
        // would advance unevenly and miss the narrow tolerance.
        EXPECT_NEAR(Object("Car/Shell").Position().z - before, Car().Speed() / 3.6F / 60, 0.01F);
    }
}

TEST_F(HandlingTest, IsRescuedWhenOverturnedOrWedged) {
    Car().PutAt({0, 2, 150}, FromEuler({0, 0, 180}));
    Play("wait 5");
    EXPECT_GT(Object("Car").Up().y, 0.99F);

    Car().PutAt({0, 0, 175}, FromEuler({0, 180, 0}));
    Keyboard().Down("W");
    // The car is driven against the wall until the engine suffers. It is still there 2.5 s later,
    // and within 4 s more it has been put clear.
    Play("until CarSimpleConfig.engineHealth < 190 8\nwait 2.5");
    EXPECT_NEAR(Object("Car").Position().z, 117, 2);  // against the back wall
    Play("until Car.position.z > 124 4");
}

TEST_F(HandlingTest, TheCameraFindsItsLookHeightAtAnyPitch) {
    const auto lookHeight = [&](float pitch) {
        Play("spawn \"Level Car Camera\" 0 8 120");
        SceneObject& camera = *GetWorld().Root().Children().back();
        camera.SetName("Trial");
        camera.SetEuler({pitch, 0, 0});
        Play("set Trial:CarCamera.carTransform Car\nset Trial:CarCamera.enabled true\nframes 1");
        const float height = std::stof(Play("get Trial:CarCamera.offsetPositionY"));
        camera.Destroy();
        // A destroyed object goes at the end of a frame, so one is run before the next trial.
        Play("frames 1");
        return height;
    };
    // The height is where the line of sight passes 10 m ahead: 10 * tan 30° = 5.77 below or above
    // the camera's own 8.
    EXPECT_NEAR(lookHeight(30), 8 - 5.77F, 0.05F);
    EXPECT_NEAR(lookHeight(-30), 8 + 5.77F, 0.05F);
    for (const float pitch : {0.0F, 0.001F, -0.001F, 0.02F, -0.02F}) EXPECT_NEAR(lookHeight(pitch), 8, 0.05F);
    // Looking straight down, the tangent grows without bound, and the result must still be a
    // finite number.
    EXPECT_TRUE(std::isfinite(lookHeight(90)));
}

TEST_F(HandlingTest, ASlidingCameraKeepsItsOffsetsAndNeverTurns) {
    Play(R"(spawn "Level Car Camera" 9 8 120
            set "Level Car Camera":CarCamera.carTransform Car
            set "Level Car Camera":CarCamera.rotateCamera false
            set "Level Car Camera":CarCamera.enabled true
            frames 1)");
    Car().PutAt({-2, 0.02F, 150}, FromEuler({0, 90, 0}));
    Play("wait 1");
    // The camera ends level with the car in x, 10 m behind it in z and at the height it was
    // spawned at. The car's turn of 90 degrees does not swing it round.
    EXPECT_LT(glm::distance(Object("Level Car Camera").Position(), Vec3(-2, 8, 140)), 0.1F);
    EXPECT_EQ(Object("Level Car Camera").Forward(), axis::forward);
}

}  // namespace
}  // namespace game
