/*
 * Saves, restarts and loads the inventory, and feeds it stored values that it must ignore or
 * bound. Start writes amounts into the store and loads the room, while Restart keeps the store and
 * drops the running state. Calling the two in turn therefore shows what was really saved.
 */
#include "InventoryTest.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

using StorageTest = InventoryTest;
using testing::ElementsAre;

TEST_F(StorageTest, WhatIsSavedIsBackAfterARestartInTheOrderOfTheTable) {
    Start();
    // The first letter of this chainsaw key is Cyrillic, and a Latin C would make it a different
    // key. The pick-up order differs on purpose from the order expected after the restart, and the
    // Valve and ID Card 1 are not kept.
    for (const char* key :
         {"Сhainsaw", "Medkit", "Valve", "Lighter", "Axe", "Medkit", "ID Card 1", "Shotgun"})
        PickUp(key);
    Play(R"(call PlayerController.GetDamage 35
            set PlayerInventory.amountСhainsawFuel 12.6
            set PlayerInventory.amountLighterCharge 3.5
            set PlayerInventory.amountShotgunSpareBullets 11
            call PlayerInventory.TakeItem Lighter
            call PlayerInventory.TakeItem "Сhainsaw"
            call PlayerInventory.SaveItems)");
    Restart();
    Start();
    EXPECT_THAT(Cells(), ElementsAre("Axe", "Lighter", "Medkit", "Medkit", "Shotgun", "Сhainsaw"));
    // 100 less 35 gives 65%, and the fuel of 12.6 is shown rounded as 13.
    Play(R"(expect PlayerInventory.healthText.text == "65%"
            expect PlayerInventory.takenLeftItem == Lighter
            expect PlayerInventory.amountLighterCharge == 3.5
            expect PlayerInventory.amountLighterChargeText.enabled == true
            expect PlayerInventory.takenRightItem == "Сhainsaw"
            expect PlayerInventory.amountСhainsawFuelText.text == "13"
            expect stored["Amount Shotgun Spare Bullets"] == 11
            expect stored["Amount Valve"] == none
            call PlayerInventory.NotTakeItem Lighter
            call PlayerInventory.NotTakeItem "Сhainsaw"
            call PlayerInventory.SaveItems
            expect stored["Left Item Saved Name"] == none
            expect stored["Right Item Saved Name"] == none)");
}

TEST_F(StorageTest, OnlySomeNamesAreHeldAgainAndEachInItsOwnHand) {
    struct Case {
        std::string_view left, right, heldLeft, heldRight;
    };
    // No amounts are stored here, so the names alone decide. The Axe and Wire row swaps the hands,
    // and neither is held again.
    for (const Case& each : {Case{"Accumulator", "Revolver", "Accumulator", "Revolver"},
                             Case{"Spade", "Chainsaw", "none", "none"}, Case{"Axe", "Wire", "none", "none"},
                             Case{"Medkit", "Medkit", "none", "none"}}) {
        Play(R"(store "Left Item Saved Name" {}
                store "Right Item Saved Name" {}
                load "Test Room"
                expect PlayerInventory.takenLeftItem == {}
                expect PlayerInventory.takenRightItem == {})",
             each.left, each.right, each.heldLeft, each.heldRight);
    }
}

TEST_F(StorageTest, TwoLevelsIgnoreWhatIsStored) {
    Play(R"(store "Amount Wire" 2
            load "Drosk 4 Start")");
    // The stored wires must not show up here, and the next level brings its own two weapons.
    EXPECT_THAT(Entries(), ElementsAre());
    Play(R"(load "Drosk 5 Start"
            expect PlayerInventory.takenRightItem == Shotgun)");
    EXPECT_THAT(Entries(), ElementsAre("Shotgun", "Electric Baton"));
}

TEST_F(StorageTest, AbsurdCountsAreBounded) {
    // Both values and their negations fit in an int, so the test itself does not overflow.
    for (const int count : {2'000'000'000, -2'000'000'000}) {
        for (const ItemKind& kind : ItemKinds()) Play(R"(store "Amount {}" {})", kind.key, count);
        Start({{"Health", count},
               {"Armor", count},
               {"Pistol Bullets", count},
               {"Pistol Spare Bullets", count},
               {"Inventory Slots", -count},
               {"Inventory Closed Slots", count}});
        EXPECT_LT(Entries().size(), 1000U);
        EXPECT_EQ(Cells(), Entries());
        // Pistol rounds end at the magazine's 17 or at 0. Adding the largest int to the health
        // must still stop at 100.
        Play(R"(expect PlayerInventory.amountPistolBullets == {}
                expect PlayerInventory.amountWire >= 0
                call PlayerInventory.AddHealth 2147483647
                expect PlayerInventory.amountHealth == 100
                tap "Inventory Button")",
             count > 0 ? 17 : 0);
    }
}

TEST_F(StorageTest, BoughtPlacesAreStoredAndLengthenTheGridAtTheNextStart) {
    Start();
    // The instance is looked up on each call, because a restart replaces it.
    const auto bottom = [] { return InventorySlots::instance->Object().Get<Rect>().LowerLeft().y; };
    const float asLaidOut = bottom();
    // Four places bought on top of nine make 13. The grid keeps its lower edge until the next
    // start.
    Play(R"(call InventorySlots.UnlockClosedSlot 4
            frames 1
            expect InventorySlots.amountInventorySlots == 13
            expect count(InventoryClosedSlot) == 5)");
    EXPECT_EQ(bottom(), asLaidOut);
    Restart();
    Start();
    Play("expect count(InventoryClosedSlot) == 5");
    EXPECT_EQ(bottom(), -135);
}

}  // namespace
}  // namespace game
