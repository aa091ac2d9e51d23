/*
 * Checks small helpers of the "Helpers Room", which the fixture loads for each test: the shared
 * monologue instance, the copying key and the scene buttons.
 */
#include "game/level/Trials.h"

#include "support/GameTest.h"

namespace game {
namespace {

class Trials : public GameTest {
protected:
    Trials() { Play("load \"Helpers Room\"\nframes 2"); }
};

TEST_F(Trials, TheFirstMonologueSystemKeepsTheInstanceAndTheSecondStays) {
    Play("expect count(MonologueSystem) == 2");
    EXPECT_EQ(MonologueSystem::instance.Get(), &Object("First Voice").Get<MonologueSystem>());
}

TEST_F(Trials, TheKeyTCopiesTheTemplateAndUReleasesNothingWhileNothingIsHeld) {
    // Each press of T adds one TextWriting, so two presses make 2, and U leaves that count alone.
    Play(R"(expect count(TextWriting) == 0
            key T
            frames 2
            key T
            frames 2
            expect count(TextWriting) == 2
            key U
            frames 2
            expect count(TextWriting) == 2)");
}

TEST_F(Trials, EachSceneButtonLogsItsNameAndLoadsItsScene) {
    // The scene changes some time after the call, hence the wait of up to 5 seconds.
    Play(R"(call Switchboard:Manager.SceneHouse2
            until scene == "Story Room" 5)");
    EXPECT_EQ(log.Count("SceneHouse2"), 1);
    EXPECT_EQ(log.Count("SceneHouse1"), 0);
}

}  // namespace
}  // namespace game
