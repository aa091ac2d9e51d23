/*
 * Takes scenes of probes through creation, frames, deactivation and destruction, and compares the
 * order in which their callbacks are logged. A test loads a small scene written as text, changes
 * it or runs frames, and reads the log through Heard, which hands over what came in since it was
 * last read. The later tests look at clocks, poses and the world's hash instead.
 */
#include <gmock/gmock.h>

#include "support/Probe.h"

namespace engine {
namespace {

using LifecycleTest = ProbeStage;
using testing::ElementsAre;

TEST_F(LifecycleTest, CreatesAllBeforeStartingAnyAndRunsAFrameInOrder) {
    LoadScene("[{name: A, Probe: {talkative: true}}, {name: B, Probe: {}}]");
    EXPECT_EQ(Heard(), "A create, B create, A enable, B enable, A start, B start");

    Get<Probe>("B").CallLater("Ping", 0);
    Object("B").Destroy();
    Get<Probe>("A").CallLater("Ping", 0);
    // A frame of 0.05 s holds two physics steps. B stays until the end of the frame, but the call
    // queued for it is dropped with it, so the log has one ping.
    world.RunFrame(0.05F);
    EXPECT_EQ(Heard(), "A step, A step, A frame, A ping, A after, B disable, B destroy");
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedWhenFirstActivatedAndStartsOnce) {
    LoadScene("[{name: Box, active: false, children: [{name: A, Probe: {}}]}]");
    Get<Probe>("A").Ping();
    EXPECT_EQ(world.FindByName("A"), nullptr);
    for (const bool on : {true, false, true}) {
        Object("Box").SetActive(on);
        RunFrames();
    }
    EXPECT_EQ(Heard(), "A ping, A create, A enable, A start, A disable, A enable");
    EXPECT_EQ(world.FindByName("Box/A"), &Object("A"));
    // The parts of a path match whole names, not the ends of them.
    EXPECT_EQ(world.FindByName("ox/A"), nullptr);
}

TEST_F(LifecycleTest, CreationMayHideOrDestroyWhatIsNotYetCreated) {
    // B is hidden and C destroyed before their own creation, so neither logs anything. A destroys
    // itself and is still enabled, then disabled and destroyed, but never starts.
    LoadScene(R"([{name: A, Probe: {onCreate: [B.SetActive false, C.Destroy, .Destroy]}},
                  {name: B, Probe: {}}, {name: C, Probe: {}}])");
    RunFrames();
    EXPECT_EQ(Heard(), "A create, A enable, A disable, A destroy");
    EXPECT_EQ(world.Root().Children().size(), 1U);
}

TEST_F(LifecycleTest, AReferenceToADestroyedObjectIsEmptyAndItsUseEndsOneCallback) {
    LoadScene(R"([{name: Room, children: [{name: A, Probe: {other: B, onFrame: [Probe.Touch, Probe.Add 1]}}]},
                  {name: B, Probe: {}}])");
    Object("B").Destroy();
    RunFrames(2);
    EXPECT_FALSE(Get<Probe>("A").other);
    // Touch faults in both frames, yet the Add listed after it still runs: 1 + 1. The repeated
    // fault is reported once.
    EXPECT_EQ(Get<Probe>("A").count, 2);
    EXPECT_THAT(log.TakeFaults(), ElementsAre("Room/A:Probe: an empty reference was used"));
}

TEST_F(LifecycleTest, ScaleZeroStopsPhysicsButNotFramesAndALongFrameIsCappedInGameTime) {
    LoadScene("[{name: A, Probe: {talkative: true}}]");
    world.RunFrame(10);
    // The third of a second that game time takes of this frame holds sixteen steps.
    EXPECT_EQ(log.Count("A step"), 16);
    EXPECT_DOUBLE_EQ(world.clock.realTime, 10);
    Heard();
    world.clock.scale = 0;
    world.RunFrame(0.1F);
    EXPECT_EQ(Heard(), "A frame, A after");
}

TEST_F(LifecycleTest, PosesFollowTheirParents) {
    LoadScene(R"([{name: Body, position: [1, 0, 0], rotation: [0, 90, 0], scale: 2,
                   children: [{name: Eye, position: [0, 0, 1], rotation: [30, 0, 0]}]}])");
    SceneObject& eye = Object("Eye");
    // The parent doubles the child's offset and turns it to the x axis: 1 + 2 * 1 = 3.
    EXPECT_LT(glm::distance(eye.Position(), {3, 0, 0}), 0.001F);
    EXPECT_LT(glm::distance(eye.Forward(), {0.866F, -0.5F, 0}), 0.001F);

    Object("Body").SetEuler({0, 0, 0});
    EXPECT_LT(glm::distance(eye.Position(), {1, 0, 2}), 0.001F);

    eye.SetPosition({5, 2, 0});
    eye.LookAt({4, 3, 0});
    // Its own position gives no direction to look in, so the rotation from the call before stays.
    eye.LookAt(eye.Position());
    EXPECT_LT(glm::distance(eye.LocalPosition(), {2, 1, 0}), 0.001F);
    EXPECT_LT(glm::distance(eye.Euler(), {-45, -90, 0}), 0.01F);
}

TEST_F(LifecycleTest, TheHashFollowsFieldsAndPoses) {
    LoadScene("[{name: A, Probe: {flags: [false]}}]");
    const std::string before = world.Hash();
    Get<Probe>("A").flags[0] = true;
    EXPECT_NE(world.Hash(), before);
    Get<Probe>("A").flags[0] = false;
    EXPECT_EQ(world.Hash(), before);
    Object("A").SetPosition({0, 0.0001F, 0});
    EXPECT_NE(world.Hash(), before);
}

}  // namespace
}  // namespace engine
