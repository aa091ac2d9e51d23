#pragma once

#include "engine/platform/Analytics.h"
#include "game/Prelude.h"

namespace game {

/// The one door through which the game reports what happens. Every event goes to both back-ends.
class AnalyticsEvents : public Component {
public:
    static inline Ref<AnalyticsEvents> instance;
    static void Describe(Type<AnalyticsEvents>& type);

    /// The types of a simple event. Any other sends nothing.
    static constexpr int oncePerInstall = 1;
    static constexpr int everyTime = 2;

    void SendLevelEvent(const std::string& eventName, const std::string& eventLevelName);
    void SendSimpleEvent(int eventType, const std::string& eventName);
    /// Marks a once-per-install event as sent.
    void SaveEvent(const std::string& eventName);
    void SendItemEvent(const std::string& eventName, const std::string& itemName);
    void SendObjectEvent(const std::string& eventName, const std::string& objectName);
    void SendLetterEvent(const std::string& eventName, int letterNumber);
    void SendEnemyEvent(const std::string& eventName, const std::string& enemyName);
    void SendPlayerDeathEvent();
    void SendRoadEvent(const std::string& eventName);
    void SendBuyProductEvent(const std::string& productName);
    void SendNewGameEvent();
    /// Ratings are not reported.
    void RateStarsEvent(int /*amountStars*/) {}

    // Others write these before a send.
    std::string levelName;
    std::string amountHealth;  ///< A band, such as "60-80", of the player's health or the car's engine.
    std::string time;          ///< A band of the play time.
    int totalScore = 0;
    std::string killerName;
    int amountMoney = 0;
    std::string targetTask;
    std::string hintItemName;

private:
    void OnCreate() override;
    void OnStart() override;

    /// For parameters that both back-ends take alike, so no maps within the map.
    void SendToBoth(const std::string& eventName, const NestedMap& parameters = {}) const;
    void SendUnderLevel(const std::string& eventName, const FlatParameter& flat, NestedMap nested) const;
};

/// After so long a silence the first back-end begins a new session.
inline constexpr std::chrono::milliseconds analyticsSessionTimeout{600'000};

}  // namespace game
