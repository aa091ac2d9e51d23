/*
 * Follows items from the floor into the backpack, through the window's cells and the hands, and
 * out again. What is carried is held in several places, the amounts, the list of entries, the
 * cells and the hand models, and the tests compare these with each other and with what lies in the
 * world. PickUp runs a frame after the attempt, so its effects can be checked right away. Tests
 * that loop over cases call Reinstall when amounts stored by one case would spoil the next.
 */
#include "InventoryTest.h"

namespace game {
namespace {

using ItemsTest = InventoryTest;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(ItemsTest, EveryUsableKindIsPickedUpHeldThrownAwayAndFoundOnTheFloor) {
    Start();
    int pickUps = 0;
    for (const ItemKind& kind : ItemKinds()) {
        if (kind.role == ItemKind::Role::inert) continue;
        SCOPED_TRACE(kind.key);
        PickUp(kind.key);
        EXPECT_EQ(Inventory().*kind.amount, 1);
        const Ref<SceneObject> model = Inventory().*kind.model;
        // Consumables are left out because taking one uses it up, and there would be nothing to
        // throw away.
        if (kind.role != ItemKind::Role::consumable) {
            Play("tap \"Inventory Button\"\ntap \"{} Slot\"\ntap \"Take Item\"", kind.key);
            EXPECT_TRUE(kind.role == ItemKind::Role::weapon ? InRightHand(model) : InLeftHand(model));
            EXPECT_TRUE(model->IsActiveInScene());
        }
        // The event count runs on over the whole loop, so the expected number grows with each
        // kind.
        Play(R"(tap "Inventory Button"
                tap "{} Slot"
                tap "Throw Away"
                tap "Inventory Button"
                wait 2
                expect events["Pick_Up_Item"] == {})",
             kind.key, ++pickUps);
        EXPECT_EQ(Inventory().*kind.amount, 0);
        EXPECT_FALSE(model->IsActive());
        EXPECT_THAT(Entries(), IsEmpty());
        EXPECT_THAT(Cells(), IsEmpty());
        ASSERT_EQ(Lying().size(), 1U);
        EXPECT_EQ(Lying()[0]->item.Address(), kind.key);
        EXPECT_NEAR(Lying()[0]->Object().Position().y, 0.2F, 0.3F);
        // The next round expects exactly one item lying in the world.
        Lying()[0]->Object().Destroy();
    }
}

TEST_F(ItemsTest, AFullBackpackRefusesWithItsMessage) {
    // Eight wires and the tape fill the nine places, so the fuse is refused and stays where it
    // lies.
    Start({{"Wire", 8}});
    PickUp("Tape");
    PickUp("Fuse");
    EXPECT_EQ(Entries().size(), 9U);
    Play(R"(expect PlayerInventory.amountFuse == 0
            expect count(InteractableItem) == 1
            expect UIManager.errorSound.plays == 1
            expect PlayerMessage.playerMessageHUDText.text == "{}")",
         "My backpack is full. I need to lay out something or increase the backpack.");
}

TEST_F(ItemsTest, ASecondAxeVanishesAndAKindWithoutRulesOnlyFillsAPlace) {
    Start({{"Axe", 1}});
    // The axe on the floor disappears, but no second cell, amount or event comes of it.
    PickUp("Axe");
    PickUp("Key 2");
    EXPECT_THAT(Cells(), ElementsAre("Axe", "Key 2"));
    Play(R"(expect count(InteractableItem) == 0
            expect PlayerInventory.amountAxe == 1
            expect PlayerInventory.amountKey2 == 0
            expect events["Pick_Up_Item"] == 0
            tap "Inventory Button"
            tap "Key 2 Slot"
            expect InventorySlots.takeItemButton.active == false
            expect InventorySlots.notTakeItemButton.active == false
            expect InventorySlots.removeItemButton.active == false)");
}

TEST_F(ItemsTest, TheIDCardArmsItsVolumeWhereThereIsOne) {
    Play("load \"Card Volume\"");
    PickUp("Wire");
    Play("expect Volume:BoxCollider.enabled == false");
    PickUp("ID Card 1");
    Play("expect Volume:BoxCollider.enabled == true");
}

TEST_F(ItemsTest, TwoFingersInOneFramePickUpOneItem) {
    Start();
    Play("spawn Items/Wire 5 1 5");
    // No frame runs between the calls, and the second relies on the picked item still being listed
    // in the world.
    for (int i = 0; i < 2; ++i) Inventory().PickUpItem(Lying().back());
    EXPECT_THAT(Entries(), ElementsAre("Wire"));
}

TEST_F(ItemsTest, FoodHealsUpToAHundred) {
    struct Meal {
        std::string_view key;
        int before;
        int after;
        std::string_view sound;
    };
    // Beef adds 30, so 10 becomes 40 and 80 stops at 100 rather than 110; water adds 25.
    for (const Meal& meal : {Meal{"Beef Tin", 80, 100, "Eat"}, Meal{"Beef Tin", 10, 40, "Eat"},
                             Meal{"Water Bottle", 60, 85, "Drink"}, Meal{"Medkit", 1, 100, "Medkit"}}) {
        Reinstall();
        Start({{meal.key, 2}, {"Health", meal.before}});
        Play(R"(call PlayerInventory.TakeItem "{}"
                expect PlayerInventory.healthText.text == "{}%"
                expect PlayerInventory.usetemSound.lastClip == "Items/{}")",
             meal.key, meal.after, meal.sound);
        EXPECT_THAT(Cells(), ElementsAre(meal.key));
    }
}

TEST_F(ItemsTest, OnlyWhatIsInTheHandLeavesIt) {
    Start({{"Wire", 1}, {"Screwdriver", 1}, {"Key 1", 1}, {"Lighter", 1}});
    // UseScrewdriver spends the screwdriver even though the wire is held, and must leave the wire
    // in the hand. UseKey does nothing until the key itself is held, and then empties the hand.
    Play(R"(call PlayerInventory.TakeItem Lighter
            expect PlayerInventory.amountLighterChargeText.enabled == true
            call PlayerInventory.TakeItem Wire
            expect PlayerInventory.amountLighterChargeText.enabled == false
            call PlayerInventory.UseScrewdriver
            call PlayerInventory.UseKey
            expect PlayerInventory.takenLeftItem == Wire
            expect PlayerInventory.amountKey1 == 1
            call PlayerInventory.TakeItem "Key 1"
            call PlayerInventory.UseKey
            expect PlayerInventory.takenLeftItem == none)");
    EXPECT_THAT(Cells(), ElementsAre("Lighter", "Wire"));
}

TEST_F(ItemsTest, TakingTheRightItemUsesItOnWhatIsAimedAt) {
    struct Case {
        std::string_view key, target, caption;
        bool dug = false;
    };
    // Where the item does not suit the target, the caption stays Take and nothing is used on it.
    // The canister is tried with a spade also in the backpack, so carrying the right tool is not
    // enough.
    for (const Case& each : {Case{"Spade", "snowbank", "Dig", true}, Case{"Canister", "snowbank", "Take"},
                             Case{"Screwdriver", "generator", "Fix"}, Case{"Key 1", "generator", "Take"}}) {
        Reinstall();
        Start({{"Spade", 1}, {each.key, 1}});
        Play(R"(spawn Usable 0 1.2 1
                set Usable:InteractableObject.thisObject {1}
                aim Usable
                tap "Inventory Button"
                tap "{0} Slot"
                expect InventorySlots.takeItemText.text == {2}
                tap "Take Item"
                expect "Inventory Window".active == false
                expect Usable:InteractableObject.states[0] == {3}
                expect Usable:InteractableObject.states[1] == false)",
             each.key, each.target, each.caption, each.dug);
    }
}

TEST_F(ItemsTest, TheButtonsActOnlyOnASelectedCellWhoseItemIsCarried) {
    Start({{"Medkit", 2}, {"Wire", 1}, {"Health", 10}});
    const std::string pressAll =
        "call InventorySlots.RemoveItem\ncall InventorySlots.TakeItem\ncall InventorySlots.NotTakeItem\n";
    // The first presses find no cell selected. With the Medkit selected, RemoveItem drops one of
    // the two and ends the selection, so the presses after it neither heal nor drop another.
    Play(pressAll + "tap \"Inventory Button\"\ntap \"Medkit Slot\"\n" + pressAll + pressAll);
    // The wire is removed behind the window's back, so its selected cell must no longer drop or
    // take anything.
    Play("tap \"Wire Slot\"\ncall PlayerInventory.RemoveItem Wire 0\n" + pressAll);
    Play(R"(frames 2
            expect PlayerInventory.amountMedkit == 1
            expect PlayerInventory.amountWire == 0
            expect PlayerInventory.amountHealth == 10
            expect count(InteractableItem) == 1)");
}

TEST_F(ItemsTest, AnOverflowingBackpackShedsMedkitsAndTheAxeWhetherItsCellsWereLoadedOrNot) {
    // Twelve items meet nine places, so the axe and two medkits are shed, leaving 4 medkits and 5
    // wires. The second run repeats this with the assets of the first already used once.
    for (int run = 0; run < 2; ++run) {
        Start({{"Axe", 1}, {"Medkit", 6}, {"Wire", 5}});
        EXPECT_EQ(Entries().size(), 9U);
        EXPECT_EQ(Cells(), Entries());
        EXPECT_EQ(Inventory().amountAxe, 0);
        EXPECT_EQ(Inventory().amountMedkit, 4);
        EXPECT_EQ(Lying().size(), 3U);
    }
}

TEST_F(ItemsTest, AnItemWhoseTemplateFailsToLoadComesBack) {
    Start({{"Medkit", 1}, {"Wire", 8}});
    // The backpack is already full, so the added medkit would be shed. As its template cannot be
    // loaded, it must return to the backpack, which then holds ten entries.
    Inventory().medkitPrefab.address = "Nowhere";
    Inventory().AddMedkit();
    Play("frames 10");
    EXPECT_EQ(log.Count("a load failed"), 1);
    EXPECT_EQ(Inventory().amountMedkit, 2);
    EXPECT_EQ(Entries().size(), 10U);
    EXPECT_EQ(Cells(), Entries());
}

}  // namespace
}  // namespace game
