/*
 * Keeps the chapter's time and counters, turns them into a score and writes both to the labels.
 * The saved values are loaded on creation; the start then sets the captions, starts the timer on
 * most levels and works out the first score. Each frame advances only the clock, so a counter
 * changed from outside reaches the score and its labels at the next `UpdatePlayerStats`. Time and
 * counters are stored only by `SavePlayerStats`, while the recording state is stored as soon as it
 * is set.
 */
#include "game/level/PlayerStats.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/UI/Phrase.h"
#include "game/UI/Settings/Settings.h"
#include "game/core/Functions.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

// Kept out of the `stored` table, whose rows point to `int` members, because the seconds are a
// `float`.
constexpr std::string_view secondsKey = "Chapter 1 Player Timer Seconds";
constexpr std::string_view recordingKey = "Player Stats Recording State";

constexpr int pointsPerKill = 100;
constexpr int pointsPerHeadShot = 25;
constexpr int pointsPerBodyShot = 10;
// Negative, so it is added to the sum like the other points: one death cancels five kills.
constexpr int pointsPerDeath = -500;

// The clock rolls over above this value, and loaded seconds are capped at it.
constexpr float endOfMinute = 59.99F;
constexpr int minutesPerHour = 60;

/// A stored number may be anything. This keeps the scores far from overflow.
constexpr int mostStored = 999'999;

// The name goes to the analytics and the multiplier into the score.
struct TimeBand {
    std::string_view name;
    double multiplier;
};

// Two bands for each hour from 0 to 2, in the order that the index in `BandOf` relies on. The last
// also serves all longer times.
constexpr std::array<TimeBand, 6> halfHours{{
    {"0:00 - 0:30", 1.5},
    {"0:30 - 1:00", 1.4},
    {"1:00 - 1:30", 1.3},
    {"1:30 - 2:00", 1.2},
    {"2:00 - 2:30", 1.1},
    {"> 2:30", 1.0},
}};

/// Minute 30 still belongs to the first half of its hour.
const TimeBand& BandOf(int hours, int minutes) {
    if (hours < 0 || hours > 2) return halfHours.back();
    // 1:30 gives index 2 and the multiplier 1.3, 1:31 gives index 3 and 1.2, and 2:31 gives 5, the
    // last entry.
    return halfHours[static_cast<std::size_t>(2 * hours + (minutes > minutesPerHour / 2 ? 1 : 0))];
}

// Rounds to the nearest tenth, so 12.34 seconds become 123.
int TenthsOf(float seconds) { return static_cast<int>(std::lround(seconds * 10)); }

std::string Captioned(const std::string& caption, int number) {
    return fmt::format("{}: {}", caption, number);
}

}  // namespace

// Loading and saving both walk this table, so a new whole-number statistic needs one row here and
// a larger size in both places. A changed key no longer finds the value saved under the old one.
// The last column marks what is saved even when `SavePlayerStats` gets 1.
const std::array<PlayerStats::Stored, 6> PlayerStats::stored{{
    {"Chapter 1 Player Timer Hours", &PlayerStats::hours, true},
    {"Chapter 1 Player Timer Minutes", &PlayerStats::minutes, true},
    {"Chapter 1 Amount Player Deaths", &PlayerStats::amountPlayerDeaths, true},
    {"Chapter 1 Amount Enemies Killed", &PlayerStats::amountEnemiesKilled, false},
    {"Chapter 1 Amount Head Shots", &PlayerStats::amountHeadShots, false},
    {"Chapter 1 Amount Body Shots", &PlayerStats::amountBodyShots, false},
}};

void PlayerStats::Describe(Type<PlayerStats>& type) {
    type.FIELD(playerScorePanel1).FIELD(playerScorePanel2).FIELD(playerStatsRecordingState);
    type.FIELD(playerTimerState).FIELD(hours).FIELD(minutes).FIELD(seconds).FIELD(shownTenths);
    type.FIELD(timeString).FIELD(playerTimerText1).FIELD(playerTimerText2);
    type.FIELD(amountEnemiesKilled).FIELD(amountEnemiesKilledString);
    type.FIELD(amountEnemiesKilledText1).FIELD(amountEnemiesKilledText2);
    type.FIELD(amountHeadShots).FIELD(amountHeadShotsString).FIELD(amountHeadShotsText);
    type.FIELD(amountBodyShots).FIELD(amountBodyShotsString).FIELD(amountBodyShotsText);
    type.FIELD(amountPlayerDeaths).FIELD(amountPlayerDeathsString);
    type.FIELD(amountPlayerDeathsText1).FIELD(amountPlayerDeathsText2);
    type.FIELD(scoreEnemiesKilled).FIELD(scoreEnemiesKilledText);
    type.FIELD(scoreHeadShots).FIELD(scoreHeadShotsText).FIELD(scoreBodyShots).FIELD(scoreBodyShotsText);
    type.FIELD(scorePlayerDeaths).FIELD(scorePlayerDeathsText);
    // Held as a `double` for the calculation but published as a `float` through `Multiplier`.
    type.READ_ONLY(scorePlayerTimer, Multiplier).FIELD(scorePlayerTimerText);
    type.FIELD(totalScore).FIELD(totalScoreString).FIELD(totalScoreText);
    type.FIELD(statsText).FIELD(scoreText).FIELD(leaderboardText).FIELD(continueText);
    type.FIELD(playerStatsWarningMessageText);

    type.OPERATION(UpdatePlayerStats).OPERATION(StartPlayerTimer).OPERATION(PausePlayerTimer);
    type.OPERATION(StartRecordingPlayerStats).OPERATION(DeletePlayerStatsRecordingState);
    type.OPERATION(OpenPlayerScorePanel1).OPERATION(SavePlayerStats);
    type.OPERATION(PostTotalScore).OPERATION(UnlockAchievement);
}

void PlayerStats::OnCreate() {
    instance = this;
    const auto& preferences = Use<Preferences>();
    // A missing key keeps the member's present value, and the clamp applies to either.
    for (const Stored& each : stored)
        this->*each.field =
            std::clamp(preferences.GetInt(each.key).value_or(this->*each.field), 0, mostStored);
    // 75 becomes 59.99 and -3 becomes 0. NaN fails the comparison and becomes 0 too, where
    // `std::clamp` would let it through.
    if (const auto saved = preferences.GetFloat(secondsKey))
        seconds = *saved > 0 ? std::min(*saved, endOfMinute) : 0;
}

void PlayerStats::SavePlayerStats(int amountSaveParts) {
    auto& preferences = Use<Preferences>();
    for (const Stored& each : stored) {
        // With 1, the kills, head shots and body shots keep their previously stored values, so the
        // next load returns to those while time and deaths move on. Any other number saves every
        // row.
        if (each.always || amountSaveParts != 1) preferences.SetInt(each.key, this->*each.field);
    }
    preferences.SetFloat(secondsKey, seconds);
}

void PlayerStats::OnStart() {
    // Must precede `UpdatePlayerStats`, which builds the labels' texts from these captions.
    SetCaptions();
    if (!Use<Application>().internetReachable) playerStatsWarningMessageText->SetEnabled(true);
    const std::string& level = Functions::instance->currentLevelName;
    // On these two levels the clock stands still until `StartPlayerTimer` is called, directly or
    // through `StartRecordingPlayerStats`.
    if (level != levels::house && level != levels::explosion) StartPlayerTimer();
    UpdatePlayerStats();
}

void PlayerStats::SetCaptions() {
    // Taking a string by reference lets this fill both the caption members and the labels' own
    // texts. A language without a text leaves the string as it was.
    const auto set = [](std::string& caption, Phrase phrase) {
        if (const auto text = phrase.In(Settings::instance->languageNumber)) caption = *text;
    };
    set(timeString, {"Время", "Time"});
    set(amountEnemiesKilledString, {"Убито врагов", "Enemies killed"});
    set(amountHeadShotsString, {"Попаданий в голову", "Head shots"});
    set(amountBodyShotsString, {"Попаданий в тело", "Body shots"});
    set(amountPlayerDeathsString, {"Смертей", "Deaths"});
    set(totalScoreString, {"Общий счет", "Total score"});
    set(statsText->text, {"Статистика", "Statistics"});
    set(scoreText->text, {"Очки", "Score"});
    set(leaderboardText->text, {"Табл. лидеров", "Leaderboard"});
    set(continueText->text, {"Продолжить", "Continue"});
    set(playerStatsWarningMessageText->text,
        {"Внимание! Чтобы попасть в таблицу лидеров, необходимо включить интернет.",
         "Attention! To get into the leaderboard, you must turn on the Internet."});
}

void PlayerStats::OnAfterFrame() {
    if (!playerTimerState) return;
    seconds += GetWorld().clock.realDelta;
    if (seconds > endOfMinute) {
        seconds = 0;
        // The test also covers a loaded count above 59: from 75 minutes, the next rollover gives
        // minute 0 of the following hour.
        if (++minutes >= minutesPerHour) {
            minutes = 0;
            ++hours;
        }
    }
    // `std::exchange` stores the new tenths and returns the old ones, so the text is built only
    // when the visible digit changes. The initial -1 matches no real time, which makes the first
    // running frame write the labels.
    if (std::exchange(shownTenths, TenthsOf(seconds)) != TenthsOf(seconds))
        playerTimerText1->text = playerTimerText2->text = TimeText();
}

std::string PlayerStats::TimeText() const {
    // Splitting one rounded whole number keeps the digits consistent: 7.36 seconds give 74 tenths,
    // shown as 7.4. Nothing is padded, so one hour and four minutes with it read 1:4:7.4.
    const int tenths = TenthsOf(seconds);
    return fmt::format("{}: {}:{}:{}.{}", timeString, hours, minutes, tenths / 10, tenths % 10);
}

void PlayerStats::UpdatePlayerStats() {
    // With loaded counts of at most 999,999, kills give about 100 million points and deaths about
    // minus 500 million, well within an `int`.
    scoreEnemiesKilled = amountEnemiesKilled * pointsPerKill;
    scoreHeadShots = amountHeadShots * pointsPerHeadShot;
    scoreBodyShots = amountBodyShots * pointsPerBodyShot;
    scorePlayerDeaths = amountPlayerDeaths * pointsPerDeath;
    const TimeBand& band = BandOf(hours, minutes);
    scorePlayerTimer = band.multiplier;
    const int sum = scoreEnemiesKilled + scoreHeadShots + scoreBodyShots + scorePlayerDeaths;
    // Ten kills, four head shots, twenty body shots and one death sum to 800, which gives 1200 at
    // 0:20. The cast drops any fraction, and a negative result, such as one kill and one death,
    // becomes 0.
    totalScore = std::max(static_cast<int>(sum * scorePlayerTimer), 0);

    // The analytics get the name of the half-hour band, not the exact time.
    AnalyticsEvents::instance->time = band.name;
    AnalyticsEvents::instance->totalScore = totalScore;
    ShowScores();
}

void PlayerStats::ShowScores() const {
    // The first timer label is left to `OnAfterFrame`, so it does not change here while the timer
    // is paused.
    playerTimerText2->text = TimeText();
    amountEnemiesKilledText1->text = amountEnemiesKilledText2->text =
        Captioned(amountEnemiesKilledString, amountEnemiesKilled);
    amountHeadShotsText->text = Captioned(amountHeadShotsString, amountHeadShots);
    amountBodyShotsText->text = Captioned(amountBodyShotsString, amountBodyShots);
    amountPlayerDeathsText1->text = amountPlayerDeathsText2->text =
        Captioned(amountPlayerDeathsString, amountPlayerDeaths);

    scoreEnemiesKilledText->text = fmt::format("+{}", scoreEnemiesKilled);
    scoreHeadShotsText->text = fmt::format("+{}", scoreHeadShots);
    scoreBodyShotsText->text = fmt::format("+{}", scoreBodyShots);
    // No sign is added because the number brings its own minus: two deaths read -1000.
    scorePlayerDeathsText->text = fmt::format("{}", scorePlayerDeaths);
    // The `g` format drops trailing zeros, so 1.0 reads x1 and 1.5 reads x1.5.
    scorePlayerTimerText->text = fmt::format("x{:g}", scorePlayerTimer);
    totalScoreText->text = Captioned(totalScoreString, totalScore);
}

void PlayerStats::StartRecordingPlayerStats() {
    playerStatsRecordingState = 1;
    Use<Preferences>().SetInt(recordingKey, playerStatsRecordingState);
    OpenPlayerScorePanel1();
    StartPlayerTimer();
}

// Removes only the stored value; the member keeps its state.
void PlayerStats::DeletePlayerStatsRecordingState() { Use<Preferences>().Delete(recordingKey); }

}  // namespace game
