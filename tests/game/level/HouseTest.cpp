/*
 * Plays the House level in unusual orders: with a full backpack, with the water left until late,
 * without the revolver, after a death, and without the battery. The fixture's methods are
 * stretches of the route that the tests join in different ways. PassThePlant must come before
 * ShootTheSleeper, since they count the Snooplian objects down to 1 and then to 0, and the battery
 * must be used before the radio. Values stored before Begin are what the player starts with.
 */
#include "support/GameTest.h"

namespace game {
namespace {

/// The level off its beaten track, which is tests/walkthroughs/house.play.
class HouseTest : public GameTest {
protected:
    void Begin() { Play("load House\ntap \"Skip Intro\"\nwait 1"); }

    // The key is the item's name without the "Amount " that its stored value carries.
    void ThrowAway(const char* key) {
        Play("select \"{}\"\ntap \"Throw Away\"\ntap \"Inventory Button\"", key);
    }

    // The bottle cannot be thrown away during the lesson, so the water task cannot lose its item.
    // Drinking moves the target task on to number 1.
    void Drink() {
        Play(R"(use "Water Bottle Item"
                until "Water Lesson".active == true 1
                select "Water Bottle"
                expect "Throw Away":Button.enabled == false
                tap "Take Item"
                until Tasks.targetTaskNumber == 1 1)");
    }

    // The trigger opens a tutorial that has to be dismissed before the walk goes on. One
    // Snooplian, the sleeper, is left at the end.
    void PassThePlant() {
        Play(R"(use "Passage Door/Leaf"
                wait 1
                walk "Forester House Trigger 2"
                tap "Tutorial OK"
                walk "Red Plant"
                aim "Red Plant/Heart"
                until count(Snooplian) == 1 3)");
    }

    // The script aims and does not fire, so the weapon must already be in hand. The tutorial that
    // follows is dismissed here, or it would still be open for the next step.
    void ShootTheSleeper() {
        Play(R"(aim "Sleeping Plant/Bones/Neck"
                until count(Snooplian) == 0 5
                until "Tutorial Box 1".active == true 2
                tap "Tutorial OK")");
    }

    void TurnOnTheRadioAndLeave() {
        Play(R"(use Radio
                until Intruder.active == true 5
                advance "Way Out"
                until scene != "House" 3)");
    }

    void AwaitTarget(const char* text) { Play("until Tasks.targetTaskText.text == \"{}\" 5", text); }
};

// Nine tins become six: one is thrown away to make room for the water, and two are taken, after
// the crowbar and after the revolver.
TEST_F(HouseTest, IsFinishedWithAFullBackpackAndAKeyThatWasThrownAway) {
    Play("store \"Amount Beef Tin\" 9");
    Begin();
    Play("use \"Water Bottle Item\"\nframes 2\nexpect \"Water Lesson\".active == false");
    ThrowAway("Beef Tin");
    Drink();
    Play("use \"Crowbar Item\"\ntap \"Crowbar Button\"\ntake \"Beef Tin\"");
    Play("use \"Blue Box\"\nuse \"Key 1 Item\"\nwalk 0 0");
    ThrowAway("Key 1");
    // Without the key in the backpack the door stays on layer 0; the key just dropped is then
    // picked up again from Items.
    Play("wait 1\nuse \"Passage Door/Leaf\"\nexpect \"Passage Door/Leaf\".layer == 0\nuse \"Items/Key 1\"");
    PassThePlant();
    Play(R"(use "Revolver Item"
            until "Tutorial Revolver".active == true 1
            tap "Tutorial Revolver"
            take "Beef Tin"
            walk "Forester House Trigger 5"
            tap "Tutorial OK")");
    ShootTheSleeper();
    Play("use \"Battery Item\"");
    TurnOnTheRadioAndLeave();
    Play("expect stored[\"Amount Beef Tin\"] == 6");
}

// The later tasks are done first, yet the target stays on the water. After the drink, the tasks
// must come up one after another, in the order of the list below.
TEST_F(HouseTest, TheChainCatchesUpWhenTheWaterIsLeftUntilLate) {
    Begin();
    Play(R"(use "Crowbar Item"
            tap "Crowbar Button"
            use "Blue Box"
            use "Key 1 Item")");
    PassThePlant();
    Play(R"(use "Revolver Item"
            until "Tutorial Revolver".active == true 1
            tap "Tutorial Revolver"
            walk "Forester House Trigger 5"
            tap "Tutorial OK"
            tap "Crowbar Button"
            walk "Water Bottle Item"
            expect Tasks.targetTaskText.text == "Drink water")");
    Drink();
    for (const char* text : {"Open the door", "Kill the red plant", "Find a revolver", "Turn on the radio"})
        AwaitTarget(text);

    // Tutorial 1 has come between 3.2 and 4, and must not have taken the latter's OK.
    Play("walk -2 9.2\ntap \"Revolver Button\"");
    ShootTheSleeper();
    Play("use \"Battery Item\"");
    TurnOnTheRadioAndLeave();
}

// The 500 damage kills him while the tutorial is open, and its OK must still work after Revive.
// The sleeper is never shot, so one Snooplian is still alive when he leaves.
TEST_F(HouseTest, IsFinishedWithoutTheWaterOrTheRevolverAndAfterADeathInATutorial) {
    Play("store \"Amount Crowbar\" 1\nstore \"Amount Key 1\" 1");
    Begin();
    Play(R"(expect "Crowbar Item".active == false
            tap "Crowbar Button"
            use "Passage Door/Leaf"
            wait 1
            walk "Forester House Trigger 2"
            call PlayerController.GetDamage 500
            wait 1
            tap Revive
            wait 1
            tap "Tutorial OK"
            walk "Red Plant"
            aim "Red Plant/Heart"
            until count(Snooplian) == 1 3
            use "Battery Item")");
    TurnOnTheRadioAndLeave();
    Play("expect stored[\"Amount Crowbar\"] == 1");
}

TEST_F(HouseTest, TheDeadRadioIsRemarkedOnAndTheWayOutStaysShut) {
    Begin();
    Play(R"(walk Radio
            aim Radio
            expect "HUD Line/Text":Label.text == "The radio won't turn on, I need to find a battery."
            expect "Interact Button".active == false)");
    // Try returns the failure's text, so a text that is not empty means the walk was blocked.
    EXPECT_NE(Try("walk \"Way Out\""), "");
    Play("expect \"Level End\".active == false");
}

}  // namespace
}  // namespace game
