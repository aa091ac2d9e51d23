/*
 * Buys in the game's shop by tapping its cells and follows the money, the goods, the reported
 * events and what is stored. The usual path is to store a sum, load the room, open the shop, buy,
 * and compare the money in all places that show it; a restart then proves that the result was
 * kept. Other tests cover full and locked backpack places, revivals, hints, the offer that pays
 * for watching, and a process killed after a purchase.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "support/GameTest.h"

namespace game {
namespace {

class Shopping : public GameTest {
protected:
    // `before` runs ahead of the load, because the room reads the stored amounts as it is loaded.
    // Left empty, it adds just a blank line to the script.
    void OpenShop(int money, const std::string& before = "") {
        Play("store \"Amount Money\" {}\n{}\nload \"Test Room\"\ntap \"Shop Button\"", money, before);
    }

    void Buy(std::string_view product) { Play("tap \"{} Cell/Buy\"", product); }

    // The sum lives in three places, the shop, the preferences and the purse's label, and a
    // purchase must bring all three into line.
    void ExpectMoney(int money) {
        Play(R"(expect Shop.amountMoney == {0}
                expect stored["Amount Money"] == {0}
                expect "Shop Controls/Purse/Price/Amount":Label.text == "{0}")",
             money);
    }
};

TEST_F(Shopping, EachProductIsPaidForGivenStoredAndReported) {
    // Armor costs a coin for each point missing from 100: 35 costs 65. At 150 nothing is missing,
    // so the price is 0 and the test starts with -1 coins. The `after` scripts run twice, before
    // and after a restart, so they may hold only what is stored.
    const struct {
        const char *cell, *before;
        int price;
        const char *event, *after;
    } cases[] = {
        {"Revolver Ammo", R"(store "Amount Revolver Spare Bullets" 4)", 20, "Revolver_Bullets",
         R"(expect PlayerInventory.amountRevolverBullets == 6
            expect PlayerInventory.amountRevolverSpareBullets == 10)"},
        {"Shotgun Ammo", R"(store "Amount Shotgun Bullets" 1)", 25, "Shotgun_Bullets",
         R"(expect PlayerInventory.amountShotgunBullets == 1
            expect PlayerInventory.amountShotgunSpareBullets == 8)"},
        {"Axe", "", 30, "Axe_Hits",
         R"(expect PlayerInventory.amountAxeHits == 30
            expect PlayerInventory.takenItemsList.size == 1
            expect "Axe Button".active == true)"},
        {"Fuel", R"(store "Amount Сhainsaw Fuel" 0.5)", 25, "Chainsaw_Fuel",
         "expect PlayerInventory.amountСhainsawFuel == 50.5"},
        {"Armor", R"(store "Amount Armor" 35)", 65, "Body_Armor",
         R"(expect PlayerInventory.armorText.text == "100%")"},
        {"Armor", R"(store "Amount Armor" 150)", 0, "Body_Armor",
         "expect PlayerInventory.amountArmor == 150"},
        {"Medkit", "", 25, "Medkit", "expect PlayerInventory.amountMedkit == 1"},
        {"Backpack", "", 35, "Inventory_Slot",
         R"(expect InventorySlots.amountInventorySlots == 10
            expect InventorySlots.amountInventoryClosedSlots == 8)"},
    };
    for (const auto& [cell, before, price, event, after] : cases) {
        SCOPED_TRACE(cell);
        Reinstall();
        // One coin short, the purchase must change nothing. The reward of 1 then makes up the
        // exact price, which leaves 0. An event count of 1 also shows that the refused attempt was
        // not reported.
        OpenShop(price - 1, before);
        Buy(cell);
        ExpectMoney(price - 1);

        Play("call Shop.MoneyADSShowComplete 1");
        Buy(cell);
        ExpectMoney(0);
        Play("expect events[\"Buy_Product_{}\"] == 1\n{}", event, after);
        Restart();
        Play("load \"Test Room\"\n{}", after);
        ExpectMoney(0);
    }
}

TEST_F(Shopping, AFullBackpackRefusesWhatNeedsAPlace) {
    // Nine medkits fill the backpack, so both purchases fail for want of a place and not of money.
    // Each makes a remark, and the cell keeps its stock of 5.
    OpenShop(100, "store \"Amount Medkit\" 9");
    Buy("Medkit");
    Buy("Axe");
    ExpectMoney(100);
    Play(R"(expect PlayerMessage.remarksMade == 2
            expect PlayerInventory.amountAxeHits == 0
            expect "Medkit Cell":ProductSlot.amountLimitedProduct == 5
            expect events["Buy_Product_Medkit"] == 0)");

    // The axe fills the new place, and more hits for it need none.
    for (const char* product : {"Backpack", "Axe", "Axe"}) Buy(product);
    // 100 - 35 - 30 - 30 = 5. The second axe adds 30 hits to the one already carried.
    ExpectMoney(5);
    Play("expect PlayerInventory.amountAxeHits == 60\nexpect PlayerInventory.amountAxe == 1");
}

TEST_F(Shopping, ASoldOutCellStaysAway) {
    OpenShop(200);
    for (int i = 0; i < 4; ++i) Buy("Medkit");
    Restart();
    OpenShop(200);
    // Four of the five medkits went before the restart. Calling the cell directly gets past its
    // button, so the second call reaches it with nothing left: one sale, 200 - 25 = 175.
    Play(R"(call "Medkit Cell":ProductSlot.BuyProduct
            call "Medkit Cell":ProductSlot.BuyProduct
            expect PlayerInventory.amountMedkit == 5)");
    ExpectMoney(175);
    Restart();
    OpenShop(200);
    EXPECT_EQ(Object("Medkit Shelf").FindChild("Medkit Cell"), nullptr);
    EXPECT_NE(Object("Backpack Shelf").FindChild("Backpack Cell"), nullptr);
}

TEST_F(Shopping, NoMorePlacesAreSoldThanAreLocked) {
    OpenShop(200, "store \"Amount Inventory Slots\" 16\nstore \"Amount Inventory Closed Slots\" 2");
    Buy("Backpack");
    // After the first sale one place is still locked. A cell that sells two at once must therefore
    // refuse, and the money stays at 165.
    Play(R"(set "Backpack Cell":ProductSlot.productAmount 2)");
    Buy("Backpack");
    ExpectMoney(165);

    // The first tap closes the shop, which then opens again by way of the inventory. This sells
    // the last locked place, 165 - 35 = 130, and with it both the way there and the other cell for
    // places disappear.
    Play(R"(tap "Shop Button"
            tap "Inventory Button"
            tap "Product Shop Button"
            tap "Place Cell/Buy"
            frames 1
            expect "Backpack Panel".active == true
            expect "Product Shop Button".active == false
            tap "Shop Button"
            expect InventorySlots.amountInventorySlots == 18)");
    ExpectMoney(130);
    EXPECT_EQ(Object("Backpack Shelf").FindChild("Backpack Cell"), nullptr);
}

TEST_F(Shopping, ALockedPlaceLeadsToItsPurchaseAndTheNewPlaceCanBeUsedAtOnce) {
    // The nine medkits leave no room for the axe until a place is bought. The drags scroll to the
    // end of the list, and the waits let it come to rest before the next tap. A new game starts
    // with 50 coins, so 15 remain.
    Play(R"(store "Amount Medkit" 9
            load "Test Room"
            tap "Inventory Button"
            drag "Medkit Slot" 0 150
            wait 2
            tap "Inventory/Locked Place"
            tap "Place Cell/Buy"
            tap "Inventory Button"
            call PlayerInventory.AddAxe
            tap "Inventory Button"
            drag "Medkit Slot" 0 150
            wait 2
            tap "Axe Slot"
            expect "Take Item".active == true)");
    ExpectMoney(15);
}

TEST_F(Shopping, ALevelWithoutAShopSellsNoPlacesEither) {
    Play(R"(load "Test Room"
            set "Shop Controls".active false
            tap "Inventory Button"
            call InventoryClosedSlot.OpenShopPanel2
            expect "Backpack Panel".active == true)");
}

TEST_F(Shopping, TheFirstMoneyPaysForOneRevival) {
    // A revival costs 30 of the first 50 coins. The 20 left do not pay for another, so the second
    // tap leaves the player dead and reports no event. The timer is stopped beforehand to show
    // that reviving starts it again.
    Play(R"(load "Test Room"
            expect Shop.amountMoneyText1.text == "50"
            call PlayerStats.PausePlayerTimer
            call PlayerController.GetDamage 100
            frames 2
            tap "Paid Revive"
            expect PlayerController.deathState == false
            expect PlayerInventory.healthText.text == "80%"
            expect PlayerStats.playerTimerState == true
            call PlayerController.GetDamage 100
            frames 2
            tap "Paid Revive"
            expect PlayerController.deathState == true
            expect events["Press_Button_Player_Revive"] == 1)");
    ExpectMoney(20);
}

TEST_F(Shopping, AHintCostsNothingUnlessItIsGiven) {
    // With 14 coins the tap sets no marker. The 15th coin arrives together with the last item to
    // hint at, so the next tap makes a remark, hides the button and takes no money.
    Play(R"(store "Amount Money" 14
            store "Amount Canister" 1
            load "Test Room"
            set Functions.currentLevelName "Outside"
            set "Hint Button".active true
            tap "Hint Button"
            expect Hints.numberHint == 3
            expect Markers.hintMarkerState == false
            call Shop.MoneyADSShowComplete 1
            call PlayerInventory.AddItem "CD 1"
            tap "Hint Button"
            expect PlayerMessage.remarksMade == 1
            expect "Hint Button".active == false)");
    ExpectMoney(15);
}

TEST_F(Shopping, TheOfferPaysOnceAndReturnsAfterHalfAnHourOfPause) {
    // Half an hour is 18000 frames at this rate, against 108000 at 60 frames a second.
    options.framesPerSecond = 10;
    Restart();
    OpenShop(0);
    for (int view = 1; view < 20; ++view) Play("tap Watch\nexpect Views:Label.text == \"{}/20\"", view);
    ExpectMoney(0);
    // The countdown shows seconds without a leading zero, hence "29:0". After 59.5 + 1739.9 =
    // 1799.4 seconds the offer is still closed, and one second later the 1800 are over. Game time
    // stands still in the shop, so the rest cannot be counted by it. The single view at the end is
    // lost with the next load.
    Play(R"(tap Watch
            expect events["Show_Success_20_ADS_Get_Money"] == 1
            expect Countdown:Label.text == "29:59"
            expect timeScale == 0
            wait 59.5
            expect Countdown:Label.text == "29:0"
            wait 1739.9
            expect Available.active == false
            wait 1
            expect Views:Label.text == "0/20"
            tap Watch
            expect stored["Stop Watching Get Money Container Seconds"] == 60
            load "Test Room"
            expect Shop.amountWatchedADSGetMoney == 0)");
    ExpectMoney(300);
}

// The rest counts each second of a slow frame rate, and none of a stay in the background.
TEST_F(Shopping, TheOffersRestCountsRealTimeAtAnyFrameRateButNotTheTimeAway) {
    for (const int rate : {2, 30}) {
        SCOPED_TRACE(fmt::format("{} frames a second", rate));
        options.framesPerSecond = rate;
        Restart();
        OpenShop(0);
        // Twelve seconds take 29:59 to 29:47 at either rate; at 2 frames a second that is 24
        // frames of half a second each. The minute in the background takes off nothing.
        Play(R"(set Shop.amountWatchedADSGetMoney 19
                tap Watch
                expect Countdown:Label.text == "29:59"
                wait 12
                expect Countdown:Label.text == "29:47"
                background 60
                expect Countdown:Label.text == "29:47"
                wait 1
                expect Countdown:Label.text == "29:46")");
    }
}

TEST_F(Shopping, AProcessKilledRightAfterAPurchaseHasStoredAllOfIt) {
    OpenShop(100);
    const pid_t child = fork();
    if (child == 0) {
        Try("tap \"Medkit Cell/Buy\"");
        // SIGKILL cannot be caught, so neither destructors nor exit handlers run in the child.
        // What the folder holds afterwards was written by the purchase itself.
        raise(SIGKILL);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child that ended in another way would prove nothing, so the test stops here.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    // A copy, since this process would write its own state over the child's on quitting.
    const TemporaryFolder left;
    std::filesystem::copy(data->Location(), left.Location());
    options.dataFolder = left.Location();
    session.emplace(options);
    Play(R"(expect stored["Amount Money"] == 75
            expect stored["Amount Medkit"] == 1
            expect stored["Amount Limited Product For medkit"] == 4)");
    // The session belongs to the fixture and would outlive `left`, so it has to end while its
    // folder still exists.
    session.reset();
}

}  // namespace
}  // namespace game
