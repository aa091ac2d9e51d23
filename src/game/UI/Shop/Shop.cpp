/*
 * Holds the player's balance, reads it from the preferences at start, and sells what lies outside
 * the shop's window: a revival, a car repair and a hint. A paid action tests CanPay, calls Pay,
 * and only then hands over what was bought. Pay and the rewards meet in ChangeMoney, which limits
 * the sum, stores it and redraws the labels, so a caller needs no save or refresh of its own.
 */
#include "game/UI/Shop/Shop.h"

#include <algorithm>
#include <limits>

#include "engine/assets/Assets.h"
#include "engine/platform/Preferences.h"
#include "game/Car/CarSimpleConfig.h"
#include "game/Enemies/Enemies.h"
#include "game/Singleton.h"
#include "game/UI/Shop/Hints.h"
#include "game/UI/Shop/ProductSlot.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/PlayerMessage.h"
#include "game/level/PlayerStats.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr std::string_view moneyKey = "Amount Money";
constexpr int firstMoney = 50;
constexpr int revivedHealth = 80;

}  // namespace

void Shop::Describe(Type<Shop>& type) {
    type.FIELD(amountMoney).FIELD(amountMoneyText1).FIELD(amountMoneyText2).FIELD(amountMoneyText3);
    type.FIELD(amountMoneyText4).FIELD(amountMoneyText5);
    type.FIELD(getMoneyContainer).FIELD(stopWatchingGetMoneyContainer).FIELD(getMoneyContainerShowingState);
    type.FIELD(amountWatchedADSGetMoney).FIELD(amountWatchedADSGetMoneyText);
    type.FIELD(stopWatchingGetMoneyContainerMinutes).FIELD(stopWatchingGetMoneyContainerSeconds);
    type.FIELD(stopWatchingGetMoneyTimerText);
    type.FIELD(timerPanel).FIELD(reviveGameButton);
    type.FIELD(reviveTime).FIELD(timerState).FIELD(reviveTimeOverState);
    type.FIELD(carSimpleConfig).FIELD(vehicleController).OPERATION(FixCar);

    type.OPERATION(SaveAmountMoney).OPERATION(RefreshAmountMoney).OPERATION(MoneyADSShowComplete);
    type.OPERATION(PlayerRevive).OPERATION(RefreshReviveButton).OPERATION(BuyHint).OPERATION(BuyProduct);
    type.OPERATION(UpdateAmountWatchedADSGetMoney).OPERATION(StopWatchingGetMoneyContainerShowingTimer);
    type.OPERATION(StopWatchingGetMoneyContainerContinueTimer).OPERATION(RemoveStopWatchingGetMoneyContainer);
    type.OPERATION(SaveStopWatchingGetMoneyContainerTime);
}

void Shop::OnCreate() { RegisterOrLeave(*this); }

// The first sum of 50 is used only when the key has no value. A player who spent everything has a
// stored 0 and keeps it.
void Shop::OnStart() { amountMoney = Use<Preferences>().GetInt(moneyKey).value_or(firstMoney); }

void Shop::ChangeMoney(std::int64_t change) {
    using Limits = std::numeric_limits<int>;
    // The sum is formed in 64 bits, so it cannot overflow before it is limited to the range of
    // int. A balance of 2147483600 plus 300 becomes 2147483647 instead of wrapping to a negative
    // number.
    amountMoney =
        static_cast<int>(std::clamp<std::int64_t>(amountMoney + change, Limits::min(), Limits::max()));
    SaveAmountMoney();
    RefreshAmountMoney();
}

void Shop::SaveAmountMoney() {
    auto& preferences = Use<Preferences>();
    preferences.SetInt(moneyKey, amountMoney);
    preferences.Flush();
}

void Shop::RefreshAmountMoney() {
    const std::string amount = std::to_string(amountMoney);
    for (const auto& label : {amountMoneyText1, amountMoneyText2, amountMoneyText3, amountMoneyText4})
        label->text = amount;
    // This label alone is tested, since a scene may leave it out. The four above must be assigned.
    if (amountMoneyText5) amountMoneyText5->text = amount;
}

// A price equal to the balance is accepted: 50 money and a price of 50 leave 0. A refused call
// returns before anything is changed or reported.
void Shop::PlayerRevive(int revivePrice) {
    if (!CanPay(revivePrice)) return;
    Pay(revivePrice);
    PlayerInventory::instance->amountHealth = revivedHealth;
    PlayerInventory::instance->UpdateAmountHealth();
    PlayerController::instance->Revive();
    PlayerStats::instance->StartPlayerTimer();
    Enemies::instance->ResetEnemiesPosition();
    AnalyticsEvents::instance->SendSimpleEvent(AnalyticsEvents::everyTime, "Press_Button_Player_Revive");
}

// Puts the revival offer back to its opening state, with the full 10 seconds and both objects
// visible. It takes no money; PlayerRevive does that.
void Shop::RefreshReviveButton() {
    reviveTime = fullReviveTime;
    timerState = true;
    reviveTimeOverState = false;
    timerPanel->SetActive(true);
    reviveGameButton->SetActive(true);
}

void Shop::FixCar(int revivePrice) {
    if (!CanPay(revivePrice)) return;
    Pay(revivePrice);
    vehicleController->FullRestore();
    carSimpleConfig->CloseFixCarPanel();
    AnalyticsEvents::instance->SendSimpleEvent(AnalyticsEvents::everyTime, "Press_Button_Full_Restore_Car");
}

void Shop::BuyHint(int hintPrice) {
    Hints& hints = *Hints::instance;
    hints.CheckHints();
    // The flag is read only after CheckHints has run. This test also precedes the one for money,
    // so a player who lacks both gets the message, and a missing hint is never paid for.
    if (!hints.hintAvailabilityState) return PlayerMessage::instance->NoHintMessage();
    if (!CanPay(hintPrice)) return;
    Pay(hintPrice);
    hints.ShowHint();
}

}  // namespace game
