#include "support/GameTest.h"

namespace game {
namespace {

/// A rooted creature 12 m ahead of a player who cannot be hurt.
class Stinker : public GameTest {
protected:
    Stinker() { Play("load \"Test Room\"\nspawn Snooplian 0 0 12\nset PlayerController.noDamageState true"); }

    /// Into its volume, or well out of it, and a few steps to notice.
    void Step(bool in) {
        Object("Player").SetPosition({0, 0.82F, in ? 11.0F : 0.0F});
        Play("frames 3");
    }
    void ExpectCloud(bool shown) { Play("expect Cloud.active == {}", shown ? "true" : "false"); }
};

TEST_F(Stinker, ATouchShowsTheCloudForFiveSecondsWhichASecondTouchDoesNotProlong) {
    Step(true);
    ExpectCloud(true);
    Step(false);
    Play("wait 2");
    Step(true);
    Step(false);
    Play("wait 2.6");
    ExpectCloud(true);
    Play("wait 0.4");
    ExpectCloud(false);
    Step(true);
    ExpectCloud(true);
}

TEST_F(Stinker, ADeadPlayerDoesNotSetItOff) {
    Play("set PlayerController.deathState true\nframes 1");
    Step(true);
    Play("wait 1");
    ExpectCloud(false);
}

}  // namespace
}  // namespace game
