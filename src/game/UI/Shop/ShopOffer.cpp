/*
 * Counts watched views, pays 300 money at the twentieth and then withdraws the offer for a rest. A
 * coroutine counts the rest down second by second on a label, and at zero it reopens the offer
 * with a full clock and no views. getMoneyContainerShowingState ties these together, because the
 * countdown runs only while it is 1.
 */
#include "engine/platform/Preferences.h"
#include "engine/world/World.h"
#include "game/UI/Shop/Shop.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr int viewsWanted = 20;
constexpr int reward = 300;
constexpr int secondsInMinute = 60;
/// And a whole minute of seconds.
constexpr int restMinutes = 29;

constexpr std::string_view minutesKey = "Stop Watching Get Money Container Minutes";
constexpr std::string_view secondsKey = "Stop Watching Get Money Container Seconds";

}  // namespace

void Shop::UpdateAmountWatchedADSGetMoney() {
    SetViews(amountWatchedADSGetMoney + 1);
    // The test is for exactly 20, reached by steps of one, so the reward comes once in a round.
    // The count returns to 0 when the rest ends.
    if (amountWatchedADSGetMoney != viewsWanted) return;
    ChangeMoney(reward);
    // Has to come before the countdown starts, whose loop ends at once if the state is not 1.
    SetResting(true);
    StopWatchingGetMoneyContainerShowingTimer();
    AnalyticsEvents::instance->SendSimpleEvent(AnalyticsEvents::everyTime, "Show_Success_20_ADS_Get_Money");
}

Routine Shop::StopWatchingGetMoneyContainerShowingTimer() {
    // These refer to the members themselves, so a save made during the rest stores the time that
    // is left.
    int& minutes = stopWatchingGetMoneyContainerMinutes;
    int& seconds = stopWatchingGetMoneyContainerSeconds;
    const Clock& clock = GetWorld().clock;
    // Each wait ends a little late. Counting from the start keeps that from adding up.
    double nextStep = clock.realTime;
    while (getMoneyContainerShowingState == 1) {
        if (seconds > 0) {
            --seconds;
        } else if (minutes > 0) {
            --minutes;
            seconds = secondsInMinute - 1;
        } else {
            RemoveStopWatchingGetMoneyContainer();
            co_return;
        }
        // Numbers are not padded: five minutes and seven seconds read 5:7. The closing text 0:0
        // has the same form.
        stopWatchingGetMoneyTimerText->text = fmt::format("{}:{}", minutes, seconds);
        nextStep += 1;
        // If the count starts at 100.0 and the first wait ends at 101.02, the second asks for 102
        // - 101.02 = 0.98 seconds.
        co_await RealSeconds{static_cast<float>(nextStep - clock.realTime)};
    }
}

void Shop::StopWatchingGetMoneyContainerContinueTimer() {
    const auto& preferences = Use<Preferences>();
    stopWatchingGetMoneyContainerMinutes = preferences.GetInt(minutesKey).value_or(0);
    stopWatchingGetMoneyContainerSeconds = preferences.GetInt(secondsKey).value_or(0);
    ShowOffer(true);
    StopWatchingGetMoneyContainerShowingTimer();
}

void Shop::RemoveStopWatchingGetMoneyContainer() {
    // State 0 also stops a countdown that is still waiting: it leaves its loop on waking, without
    // writing to the label again.
    SetResting(false);
    stopWatchingGetMoneyTimerText->text = "0:0";
    // Prepares the next rest. 29 minutes and 60 seconds make 1800 seconds, and the first step
    // shows 29:59.
    stopWatchingGetMoneyContainerMinutes = restMinutes;
    stopWatchingGetMoneyContainerSeconds = secondsInMinute;
    SaveStopWatchingGetMoneyContainerTime();
    SetViews(0);
}

void Shop::SaveStopWatchingGetMoneyContainerTime() {
    auto& preferences = Use<Preferences>();
    preferences.SetInt(minutesKey, stopWatchingGetMoneyContainerMinutes);
    preferences.SetInt(secondsKey, stopWatchingGetMoneyContainerSeconds);
    preferences.Flush();
}

void Shop::SetViews(int count) {
    amountWatchedADSGetMoney = count;
    Use<Preferences>().SetInt("Amount Watched ADS Get Money", count);
    amountWatchedADSGetMoneyText->text = fmt::format("{}/{}", count, viewsWanted);
}

void Shop::SetResting(bool resting) {
    getMoneyContainerShowingState = resting ? 1 : 0;
    Use<Preferences>().SetInt("Get Money Container Showing State", getMoneyContainerShowingState);
    ShowOffer(resting);
}

void Shop::ShowOffer(bool resting) {
    getMoneyContainer->SetActive(!resting);
    stopWatchingGetMoneyContainer->SetActive(resting);
}

}  // namespace game
