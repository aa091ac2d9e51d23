/*
 * Checks when the delayed words and calls of a probe come due, and what ends them early. SayAfter,
 * CallLater and CallRepeatedly count game time, while SayAfterReal counts real time. SayAfter also
 * logs that it waits as soon as it is called, before a frame has run.
 */
#include "support/Probe.h"

namespace engine {
namespace {

// The scene is loaded and its start-up log read away before a test begins, so Heard returns just
// what the test itself causes.
class WaitingTest : public ProbeStage {
protected:
    WaitingTest() {
        LoadScene("[{name: A, Probe: {}}]");
        probe = Get<Probe>("A");
        Heard();
    }

    Ref<Probe> probe;
};

TEST_F(WaitingTest, RunsAtOnceUpToTheFirstWaitAndResumesAsScheduled) {
    probe->SayAfter(1, "first");
    probe->CallLater("Ping", 1);
    probe->SayAfterReal(1, "third");
    // 59 frames of 1/60 s fall just short of the wait of 1 s, and the next frame ends all three.
    RunFrames(59);
    EXPECT_EQ(Heard(), "A waits");
    RunFrames();
    EXPECT_EQ(Heard(), "A first, A ping, A third");
}

TEST_F(WaitingTest, OnlyRealTimeWaitsEndWhileTimeIsStopped) {
    world.clock.scale = 0;
    probe->SayAfter(0.1F, "game");
    probe->CallLater("Ping", 0.1F);
    probe->SayAfterReal(0.1F, "real");
    RunFor(1);
    EXPECT_EQ(Heard(), "A waits, A real");
}

// Game time takes a third of a second of a long frame, and real time all of it. Time spent in the background
// is neither: the frame back counts as long as the one before.
TEST_F(WaitingTest, ALongFrameCountsWholeInRealTimeAndTheReturnFromTheBackgroundAsAnOrdinaryFrame) {
    probe->SayAfter(1, "game");
    probe->SayAfterReal(1, "real");
    world.RunFrame(1.5F);
    EXPECT_EQ(Heard(), "A waits, A real");
    EXPECT_FLOAT_EQ(world.clock.realDelta, 1.5F);
    EXPECT_FLOAT_EQ(world.clock.delta, Clock::longestFrame);

    probe->SayAfterReal(1, "back");
    RunFrames();
    const double realTime = world.clock.realTime;
    const double time = world.clock.time;
    world.EnterBackground();
    world.RunFrame(60);
    EXPECT_EQ(Heard(), "");
    EXPECT_NEAR(world.clock.realTime - realTime, 1.0 / 60, 1e-6);
    EXPECT_NEAR(world.clock.time - time, 1.0 / 60, 1e-6);
    // The game wait has had a third of a second and two ordinary frames so far, so one more second
    // ends both waits.
    RunFor(1);
    EXPECT_EQ(Heard(), "A game, A back");
}

TEST_F(WaitingTest, DeactivatingEndsRoutinesButNotTasksOrCalls) {
    probe->SayAfter(0.1F, "routine");
    probe->SayAfterReal(0.1F, "task");
    probe->CallLater("Ping", 0.1F);
    probe->Object().SetActive(false);
    probe->Object().SetActive(true);
    // The object is left inactive, and the task and the call still reach it. Having been active
    // again in between does not bring the routine back.
    probe->Object().SetActive(false);
    Heard();
    RunFor(1);
    EXPECT_EQ(Heard(), "A task, A ping");
}

TEST_F(WaitingTest, NothingResumesOnADestroyedOwner) {
    probe->SayAfter(0.1F, "a word long enough to be leaked if its coroutine were");
    probe->SayAfterReal(0, "task");
    probe->CallRepeatedly("Ping", 0, 0.1F);
    probe->Object().Destroy();
    RunFor(1);
    EXPECT_EQ(Heard(), "A waits, A disable, A destroy");
}

TEST_F(WaitingTest, ARepeatingCallKeepsItsBeatUntilCancelled) {
    probe->CallRepeatedly("Ping", 1, 2);
    RunFor(5.1F);
    probe->CancelCalls("Ping");
    RunFor(5);
    // The calls are due at 1, 3 and 5 s, so three fit into 5.1 s. Those at 7 and 9 s are
    // cancelled.
    EXPECT_EQ(log.Count("A ping"), 3);
}

TEST_F(WaitingTest, AnUnknownNameOnlyLogsAndAFaultEndsItsCoroutine) {
    probe->CallLater("Vanish", 0);
    probe->TouchLater();
    RunFrames(2);
    EXPECT_EQ(Heard(), "A has no operation 'Vanish' to call, A:Probe: an empty reference was used");
    // Both lines are logged, but the unknown name does not count as a fault.
    EXPECT_EQ(log.TakeFaults().size(), 1U);
}

}  // namespace
}  // namespace engine
