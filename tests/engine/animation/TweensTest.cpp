/*
 * Checks how tweens and shakes change a value over frames. The fixture loads one object, and Start
 * records in `values` what a tween hands its callback, so a test can compare the exact sequence
 * after RunFrames.
 */
#include "engine/animation/Tweens.h"

#include "AnimationStage.h"

namespace engine {
namespace {

class TweensTest : public AnimationStage {
protected:
    TweensTest() { LoadScene("- {name: Doll, position: [0.1, 0.9, 0], Puppet: {}}"); }

    void Start(const Tween& tween) {
        world.Use<Tweens>().Start(Doll(), tween, [this](float value) { values.push_back(value); });
    }

    std::vector<float> values;
};

TEST_F(TweensTest, EasesOutInGameTimeAndReplacesItsNamesake) {
    Start({.name = "height", .from = 0, .to = 8, .seconds = 0.25F});
    RunFrames();
    Start({.name = "height", .from = 6, .to = 0.3F, .seconds = 0.1F});
    world.clock.scale = 0;
    RunFrames();
    // The second frame adds nothing: the replaced tween is gone, and its successor makes no call
    // while the clock's scale is 0.
    EXPECT_THAT(values, testing::ElementsAre(6));
    world.clock.scale = 1;
    RunFrames(3);
    // Three frames add one value, exactly `to`, so a finished tween is not called again.
    EXPECT_THAT(values, testing::ElementsAre(6, 0.3F));
}

TEST_F(TweensTest, EndsWithItsOwnerOrAtAFault) {
    Start({});
    world.Use<Tweens>().Start(Doll(), {}, [](float /*value*/) { throw Fault("broken"); });
    RunFrames();
    Object("Doll").Destroy();
    RunFrames(4);
    // One value comes from before Destroy and one from after it. The throwing callback is dropped
    // after its first fault, though five frames run.
    EXPECT_EQ(values.size(), 2U);
    EXPECT_EQ(log.TakeFaults().size(), 1U);
}

TEST_F(TweensTest, OverlappingShakesDuringATweenLeaveNoDrift) {
    frameSeconds = 1.0F / 60;
    SceneObject& camera = Object("Doll");
    world.Use<Tweens>().Start(Doll(), {.from = 0.9F, .to = 0.3F, .seconds = 0.3F}, [&](float y) {
        camera.SetLocalPosition({camera.LocalPosition().x, y, camera.LocalPosition().z});
    });
    float farthest = 0;
    for (int shot = 0; shot < 8; ++shot) {
        // Shakes start 3 frames (0.05 s) apart and last 0.2 s, so about four overlap.
        world.Use<Tweens>().Shake(camera, {.seconds = 0.2F, .strength = 0.1F});
        RunFrames(3);
        farthest = std::max(farthest, std::abs(camera.LocalPosition().x - 0.1F));
    }
    RunFrames(12);
    EXPECT_GT(farthest, 0.02F);
    // The last shake starts after frame 21 and lasts 12 frames, so it is over by frame 36. The
    // comparison has no tolerance, so any rest left in x fails it.
    EXPECT_EQ(camera.LocalPosition(), Vec3(0.1F, 0.3F, 0));
}

}  // namespace
}  // namespace engine
