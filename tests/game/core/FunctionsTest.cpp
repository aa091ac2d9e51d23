/*
 * Plays scripts that switch scenes, pause time and load levels, then checks the script's own
 * expectations and what was logged. Each test starts from the fixture's fresh game and hands its
 * steps to Play, whose expect lines read the state the steps before them left. Stored values
 * outlive Restart, which is how the first test can tell a first launch from a later one.
 */
#include "support/GameTest.h"

namespace game {
namespace {

using FunctionsTest = GameTest;

TEST_F(FunctionsTest, TheFirstLaunchLeadsOutsideAndOneAfterItsEndToTheMenu) {
    Play(R"(wait 0.95
            expect scene == "Start"
            until scene == "Outside" 0.1
            call Functions.CompleteLevel)");
    auto next = log.lines.begin();
    // Each search starts at the previous match, so the six lines must come in this order, with
    // others allowed between them.
    for (const char* line : {"Play", "Start Scene: Start", "Start Load Scene Async",
                             "Loading Scene Async: Outside", "Unload Scene Async", "Scene Loaded: Outside"}) {
        next = std::find(next, log.lines.end(), line);
        ASSERT_NE(next, log.lines.end()) << line;
    }

    Restart();
    Play(R"(until scene == "Menu" 1.1
            expect stored["Completed Level Outside"] == 1
            expect count(StoreInfo) == 1)");
}

// Two pauses and one Play must give a time scale of 1; the last pause is left standing to see that
// the menu ends it.
TEST_F(FunctionsTest, PausesDoNotNestAndEndWithTheScene) {
    Play(R"(load "Test Room"
            call Functions.Pause
            call Functions.Pause
            call Functions.Play
            expect timeScale == 1
            call Functions.Pause
            call Functions.LoadMenu
            until scene == "Menu" 0.1
            expect timeScale == 1)");
}

TEST_F(FunctionsTest, ARelayStopsAndResumesTimeThroughTheHub) {
    Play(R"(load "Test Room"
            spawn "Pause Relay" 0 0 0
            call PausePlay.Pause
            expect timeScale == 0
            call PausePlay.Play
            expect timeScale == 1)");
    EXPECT_EQ(log.Count("Pause"), 1);
}

TEST_F(FunctionsTest, AnUnknownLevelOrAddressLeavesTheSceneAsItIs) {
    Play(R"(store "Level Number" 2
            load Menu
            call Functions.LoadLevel
            wait 0.1
            call Functions.LoadScene Nowhere
            wait 0.1
            expect scene == "Menu")");
    EXPECT_EQ(log.Count("Start Load Scene Async"), 1);
    EXPECT_EQ(log.Count("Scene Loading Failed!"), 1);
}

TEST_F(FunctionsTest, ASecondHubRemovesItself) {
    Play(R"(load "Test Room"
            spawn "Second Hub" 0 0 0
            expect count(Functions) == 1
            expect Functions.currentLevelName == "Test Room")");
}

}  // namespace
}  // namespace game
