/*
 * Checks the play timer, the score and the saving of statistics. Values are stored before the room
 * is loaded, because loading reads them and works out the texts. Tests that change options must
 * call Restart for the change to take effect.
 */
#include "support/GameTest.h"

namespace game {
namespace {

class PlayerStatsTest : public GameTest {
protected:
    float TimerSeconds() { return std::stof(Play("get PlayerStats.seconds")); }
};

// The totals fit 100 a kill, 35 for the two stored shots and 500 off a death, times the
// multiplier, cut to a whole number and never below 0. Six kills and one death at x1.3 give (600 +
// 35 - 500) * 1.3 = 175.5, so 175.
TEST_F(PlayerStatsTest, TheScoreFollowsTheCountersAndTheTimeBand) {
    struct Case {
        int hours, minutes, kills, deaths;
        const char* band;
        const char* multiplier;
        int total;
    };
    // The cases sit on the edges of the bands. Minute 30 still belongs to the band that ends there
    // and minute 31 to the next, but 1:00 already opens "1:00 - 1:30".
    const Case cases[] = {
        {0, 30, 3, 0, "0:00 - 0:30", "x1.5", 502}, {0, 31, 3, 0, "0:30 - 1:00", "x1.4", 468},
        {1, 0, 6, 1, "1:00 - 1:30", "x1.3", 175},  {2, 30, 0, 1, "2:00 - 2:30", "x1.1", 0},
        {2, 31, 1, 0, "> 2:30", "x1", 135},        {5, 0, 1, 0, "> 2:30", "x1", 135},
    };
    Play("store \"Chapter 1 Amount Head Shots\" 1\nstore \"Chapter 1 Amount Body Shots\" 1");
    for (const Case& each : cases) {
        Play(R"(store "Chapter 1 Player Timer Hours" {0}
                store "Chapter 1 Player Timer Minutes" {1}
                store "Chapter 1 Amount Enemies Killed" {2}
                store "Chapter 1 Amount Player Deaths" {3}
                load "Test Room"
                expect AnalyticsEvents.time == "{4}"
                expect PlayerStats.scorePlayerTimerText.text == "{5}"
                expect PlayerStats.totalScoreText.text == "Total score: {6}"
                expect AnalyticsEvents.totalScore == {6})",
             each.hours, each.minutes, each.kills, each.deaths, each.band, each.multiplier, each.total);
    }
}

// The text rounds to one decimal, so 59.95 plus a frame reads 60.0 before the minute is full. Two
// frames later, minutes and seconds both return to 0 and the hour goes up. Functions.Pause does
// not stop this timer; PausePlayerTimer does.
TEST_F(PlayerStatsTest, TheTimerRunsThroughAPauseAndCarriesIntoHours) {
    Play(R"(load "Test Room"
            call Functions.Pause
            set PlayerStats.minutes 59
            set PlayerStats.seconds 59.95
            frames 1
            expect PlayerStats.playerTimerText1.text == "Time: 0:59:60.0"
            frames 2
            expect PlayerStats.playerTimerText2.text == "Time: 1:0:0.0"
            call PlayerStats.PausePlayerTimer
            wait 1
            expect PlayerStats.seconds == 0)");
}

// However long its frames, play counts whole; a stay in the background counts as one ordinary frame.
TEST_F(PlayerStatsTest, TheTimerTakesEachFrameWholeButNotTheTimeAway) {
    // At 2 frames a second a frame lasts 0.5, so after the stay in the background the timer must
    // read 12.5; at 30 it must read about 12.03.
    for (const int rate : {2, 30, 120}) {
        SCOPED_TRACE(fmt::format("{} frames a second", rate));
        options.framesPerSecond = rate;
        Restart();
        Play("load \"Test Room\"\nset PlayerStats.seconds 0\nwait 12");
        EXPECT_NEAR(TimerSeconds(), 12, 0.01F);
        Play("background 60");
        EXPECT_NEAR(TimerSeconds(), 12 + 1.0F / static_cast<float>(rate), 0.01F);
    }
}

// Saving with 2 stores the four kills. Saving with 1 stores the deaths and seconds but not the
// nine kills, so 4 comes back after the restart, with two deaths costing 1000.
TEST_F(PlayerStatsTest, APartialSaveKeepsTheStoredKills) {
    Play(R"(load "Test Room"
            set PlayerStats.amountEnemiesKilled 4
            call PlayerStats.SavePlayerStats 2
            set PlayerStats.amountEnemiesKilled 9
            set PlayerStats.amountPlayerDeaths 2
            set PlayerStats.seconds 30
            call PlayerStats.SavePlayerStats 1)");
    options.language = "ru";
    Restart();
    Play(R"(internet false
            load "Test Room"
            expect PlayerStats.amountEnemiesKilledText1.text == "Убито врагов: 4"
            expect PlayerStats.scorePlayerDeathsText.text == "-1000"
            expect PlayerStats.seconds >= 30
            expect PlayerStats.playerStatsWarningMessageText.enabled == true)");
}

}  // namespace
}  // namespace game
