#pragma once

#include "engine/ui/Label.h"
#include "game/Prelude.h"

namespace game {

/// The chapter's play time, counters and score. They reach the next level only through `SavePlayerStats`.
class PlayerStats final : public Component {
public:
    static inline Ref<PlayerStats> instance;  ///< The last one created.
    static void Describe(Type<PlayerStats>& type);

    static constexpr std::string_view leaderboardChapter1ID = "chapter-1";
    static constexpr std::string_view achievementBeginnerID = "beginner";
    static constexpr std::string_view achievementFighterID = "fighter";
    static constexpr std::string_view achievementChampionID = "champion";
    static constexpr std::string_view achievementSurvivorID = "survivor";
    static constexpr std::string_view achievementWelcomeToDrosk22ID = "welcome-to-drosk-22";

    /// Works out the scores, shows them and hands them to the analytics.
    void UpdatePlayerStats();
    void StartPlayerTimer() { playerTimerState = true; }
    void PausePlayerTimer() { playerTimerState = false; }
    void StartRecordingPlayerStats();
    void DeletePlayerStatsRecordingState();
    void OpenPlayerScorePanel1() { playerScorePanel1->SetActive(true); }
    /// 1 saves only the time and the deaths.
    void SavePlayerStats(int amountSaveParts);

    // The game has no leaderboard or achievement service to tell.
    void PostTotalScore() {}
    void UnlockAchievement(const std::string& /*achievementID*/) {}

    bool playerTimerState = false;
    int amountEnemiesKilled = 0;
    int amountHeadShots = 0;
    int amountBodyShots = 0;
    int amountPlayerDeaths = 0;
    int scoreEnemiesKilled = 0;
    int scoreHeadShots = 0;
    int scoreBodyShots = 0;
    int scorePlayerDeaths = 0;
    double scorePlayerTimer = 0;  ///< Multiplies the sum of the other scores.
    int totalScore = 0;

private:
    /// A whole number that is kept between levels.
    struct Stored {
        std::string_view key;
        int PlayerStats::*field;
        bool always;  ///< Also when only a part is saved.
    };
    static const std::array<Stored, 6> stored;

    void OnCreate() override;
    void OnStart() override;
    void OnAfterFrame() override;

    void SetCaptions();
    std::string TimeText() const;
    void ShowScores() const;
    float Multiplier() const { return static_cast<float>(scorePlayerTimer); }

    int hours = 0;
    int minutes = 0;
    float seconds = 0.0F;
    int shownTenths = -1;  ///< The seconds on the timer's labels.
    int playerStatsRecordingState = 0;

    std::string timeString;
    std::string amountEnemiesKilledString;
    std::string amountHeadShotsString;
    std::string amountBodyShotsString;
    std::string amountPlayerDeathsString;
    std::string totalScoreString;

    Ref<SceneObject> playerScorePanel1;
    Ref<SceneObject> playerScorePanel2;
    Ref<Label> playerTimerText1;
    Ref<Label> playerTimerText2;
    Ref<Label> amountEnemiesKilledText1;
    Ref<Label> amountEnemiesKilledText2;
    Ref<Label> amountHeadShotsText;
    Ref<Label> amountBodyShotsText;
    Ref<Label> amountPlayerDeathsText1;
    Ref<Label> amountPlayerDeathsText2;
    Ref<Label> scoreEnemiesKilledText;
    Ref<Label> scoreHeadShotsText;
    Ref<Label> scoreBodyShotsText;
    Ref<Label> scorePlayerDeathsText;
    Ref<Label> scorePlayerTimerText;
    Ref<Label> totalScoreText;
    Ref<Label> statsText;
    Ref<Label> scoreText;
    Ref<Label> leaderboardText;
    Ref<Label> continueText;
    Ref<Label> playerStatsWarningMessageText;
};

}  // namespace game
