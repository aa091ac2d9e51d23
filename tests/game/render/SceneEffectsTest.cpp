/*
 * Checks two scene helpers of the "Helpers Room": a timer that stops a clip, and a watcher that
 * keeps facing a moving target.
 */
#include "game/render/SceneEffects.h"

#include "support/GameTest.h"

namespace game {
namespace {

class SceneEffects : public GameTest {
protected:
    SceneEffects() { Play("load \"Helpers Room\""); }

    bool Spinning() const { return Object("Spinner").Get<ClipPlayer>().IsPlaying(); }
};

TEST_F(SceneEffects, TheTimerStopsTheClipAfterItsSecondsOfGameTimeAndWaitsThroughAPause) {
    const double start = GetWorld().clock.time;
    // With the scale at 0 game time stands still while wait goes on, so 5 seconds pass without
    // using up the timer's 3.
    GetWorld().clock.scale = 0;
    Play("wait 5");
    EXPECT_TRUE(Spinning());
    GetWorld().clock.scale = 1;
    Play("wait 2.9");
    EXPECT_TRUE(Spinning());
    Play("until Spinner:ClipPlayer.playing == \"\" 0.3");
    // The elapsed game time is 3 seconds although about 8 were waited, so the pause did not count.
    EXPECT_NEAR(GetWorld().clock.time - start, 3, 0.05);

    const Quat stopped = Object("Spinner").Rotation();
    Play("wait 0.5");
    EXPECT_EQ(Object("Spinner").Rotation(), stopped);
}

TEST_F(SceneEffects, TheWatcherFacesWhereTheTargetIsAtTheEndOfEachFrameAndStaysUpright) {
    const SceneObject& watcher = Object("Watcher");
    const SceneObject& runner = Object("Runner");
    Vec3 before = runner.Position();
    for (int frame = 0; frame < 30; ++frame) {
        Play("frames 1");
        // The target has to move in each frame. If it stood still, a watcher that aimed at the
        // previous position would pass as well.
        ASSERT_GT(glm::distance(runner.Position(), before), 0.2F) << "the target stood still";
        before = runner.Position();
        const Vec3 towards = glm::normalize(runner.Position() - watcher.Position());
        EXPECT_LT(glm::distance(watcher.Forward(), towards), 1e-3F) << "frame " << frame;
        // A level right vector rules out a roll, and an up vector with positive height rules out
        // hanging upside down.
        EXPECT_NEAR(watcher.Right().y, 0, 1e-5F);
        EXPECT_GT(watcher.Up().y, 0);
    }
}

}  // namespace
}  // namespace game
