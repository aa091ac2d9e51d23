#pragma once

#include "engine/ui/Label.h"
#include "engine/vehicle/Vehicle.h"
#include "game/Prelude.h"

namespace game {

class CarSimpleConfig;
class ProductSlot;

/// Keeps the player's money and spends it. An action that the money does not cover does nothing at all.
/// Its object must stay shown: the offer's rest is counted down on it.
class Shop : public Component {
public:
    static inline Ref<Shop> instance;
    static void Describe(Type<Shop>& type);

    // Shop.cpp: the money, and what is paid for outside the shop's window

    /// Writes it to the disk at once, with whatever else is pending: a payment and its goods stay together.
    void SaveAmountMoney();
    void RefreshAmountMoney();
    void MoneyADSShowComplete(int amountGetedMoney) { ChangeMoney(amountGetedMoney); }

    void PlayerRevive(int revivePrice);
    void RefreshReviveButton();
    void FixCar(int revivePrice);
    void BuyHint(int hintPrice);

    // ShopProducts.cpp

    /// `productName` names one of `ProductSlot::ProductNames`. Goods that cannot be given cost nothing.
    void BuyProduct(const Ref<ProductSlot>& productInstance, const std::string& productName,
                    int productAmount, int productPrice);

    // ShopOffer.cpp: money for a number of views, then a rest. Each scene starts the offer afresh.

    void UpdateAmountWatchedADSGetMoney();
    /// Counts real time.
    Routine StopWatchingGetMoneyContainerShowingTimer();
    void StopWatchingGetMoneyContainerContinueTimer();
    void RemoveStopWatchingGetMoneyContainer();
    void SaveStopWatchingGetMoneyContainerTime();

    int amountMoney = 0;

private:
    void OnCreate() override;
    void OnStart() override;

    bool CanPay(int price) const { return amountMoney >= price; }
    void Pay(int price) { ChangeMoney(-std::int64_t{price}); }
    void ChangeMoney(std::int64_t change);

    void SetViews(int count);
    void SetResting(bool resting);
    void ShowOffer(bool resting);

    Ref<Label> amountMoneyText1;
    Ref<Label> amountMoneyText2;
    Ref<Label> amountMoneyText3;
    Ref<Label> amountMoneyText4;
    Ref<Label> amountMoneyText5;  ///< May be left out.

    Ref<SceneObject> getMoneyContainer;
    Ref<SceneObject> stopWatchingGetMoneyContainer;
    int amountWatchedADSGetMoney = 0;
    Ref<Label> amountWatchedADSGetMoneyText;
    int getMoneyContainerShowingState = 0;  ///< 1 while the offer rests.
    int stopWatchingGetMoneyContainerMinutes = 0;
    int stopWatchingGetMoneyContainerSeconds = 0;
    Ref<Label> stopWatchingGetMoneyTimerText;

    Ref<SceneObject> timerPanel;
    Ref<SceneObject> reviveGameButton;
    // Nothing counts the time for a revival down.
    static constexpr float fullReviveTime = 10.0F;  // seconds
    float reviveTime = fullReviveTime;
    bool timerState = false;
    bool reviveTimeOverState = false;

    Ref<CarSimpleConfig> carSimpleConfig;
    Ref<Vehicle> vehicleController;
};

}  // namespace game
