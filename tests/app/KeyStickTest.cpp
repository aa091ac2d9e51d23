/*
 * Plays a test room in which the key stick asks to run while another finger drags the view, and
 * checks that the player does both at once and stops running on release.
 */
#include "app/KeyStick.h"
#include "support/GameTest.h"

namespace app {
namespace {

using namespace engine;
using KeyStickTest = game::GameTest;

// Shift holds the run button with the keys' finger, so the mouse's finger turns the running player.
TEST_F(KeyStickTest, ShiftRunsWhileTheMouseLooks) {
    Play("load \"Test Room\"");
    const SceneObject& player = Object("Player");
    const Vec3 start = player.Position();
    const Vec3 facing = player.Forward();
    KeyStick stick(GetWorld(), 1);
    auto& touches = GetWorld().Use<Touches>();
    // Frames for one second, so the distance compares directly with a speed: walking would cover
    // 3.5 m.
    const int frames = session->FramesIn(1);
    touches.Down(0, {900, 400});
    for (int frame = 1; frame <= frames; ++frame) {
        stick.Push({0, 0}, true);
        touches.Move(0, {900.0F + 3.0F * static_cast<float>(frame), 400});
        session->RunFrames();
    }
    EXPECT_EQ(Play("get PlayerController.runState\nget PlayerController.rightFingerState"), "true\ntrue\n");
    EXPECT_GT(glm::distance(player.Position(), start), 5.0F) << "faster than the walk's 3.5 m/s";
    // The dot product is 1 for an unchanged direction; below 0.95 means a turn of more than about
    // 18 degrees.
    EXPECT_LT(glm::dot(player.Forward(), facing), 0.95F) << "turned while running";

    stick.Push({0, 0}, false);
    session->RunFrames();
    EXPECT_EQ(Play("get PlayerController.runState"), "false\n");
}

}  // namespace
}  // namespace app
