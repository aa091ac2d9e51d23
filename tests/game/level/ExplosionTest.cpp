/*
 * Plays the Explosion level through scripts, from its loading to the change of scene, and checks
 * tasks, markers, items and health on the way. Tests that go the whole way chain the fixture's
 * steps: Begin, FetchCanister, the generator, EnterPassword, Leave. That order is fixed, as the
 * keypad's window stays shut until the generator has run, and Leave waits for a task that the
 * steps before it must have reached. Stored values are written before Begin, because loading the
 * level reads them.
 */
#include "support/GameTest.h"

namespace game {
namespace {

class ExplosionTest : public GameTest {
protected:
    // Damage is switched off here for the whole test, so a test about being hurt must switch it on
    // again after this call.
    void Begin() {
        Play(R"(load Explosion
                set PlayerController.noDamageState true
                until "HUD Canvas".active == true 8)");
    }

    // Works only once the generator has run. The code does not depend on the disk having been
    // read: the second test below enters it without touching the CD.
    void EnterPassword() {
        Play(R"(use "Entrance Keypad"
                tap "Digit 4"
                tap "Digit 8"
                tap "Digit 2"
                tap "Digit 6"
                tap "Enter Code")");
    }

    // The wait gives the door leaf time to move before the canister is used. Nothing here checks
    // that the canister was picked up; with a full backpack it stays where it is.
    void FetchCanister() {
        Play(R"(use "Utility Door/Leaf"
                wait 1.2
                use "Canister Item")");
    }

    void Leave() {
        Play(R"(until Tasks.targetTaskNumber == 9 5
                until "Entrance Door".position.y > 3 4
                advance "Way In"
                until scene != "Explosion" 5)");
    }
};

// Using the generator without fuel leaves it on layer 0 and the task unchanged, with the marker on
// the canister. Once it is fuelled, the marker moves to the keypad.
TEST_F(ExplosionTest, TheDiskMayBeReadBeforeTheGeneratorRuns) {
    Play(R"(store "Amount Crowbar" 1)");
    Begin();
    Play(R"(use "CD 1 Item"
            take "CD 1"
            use Laptop
            use "Entrance Keypad"
            expect "Keypad Window".active == false
            use Generator
            expect Generator.layer == 0
            expect Tasks.targetTaskText.text == "Start the generator"
            expect Tasks.task1Number == 0
            expect Markers.markerTarget.name == "Canister Spot")");
    FetchCanister();
    Play(R"(take Canister
            use Generator
            until Tasks.targetTaskText.text == "Open Drosk 22" 4
            wait 1.2
            expect Tasks.task1Number == 6
            expect Tasks.task2Number == 3
            expect Tasks.task3Number == 2
            expect Markers.markerTarget.name == "Entrance Keypad")");
    EnterPassword();
    Leave();
}

// One crowbar and three bottles fill the four slots, so the first attempt leaves amountCanister at
// 0, and throwing away one bottle makes room. The canister is then dropped near x 36, and its
// marker spot must have followed it past x 33.
TEST_F(ExplosionTest, AFullBackpackAndAThrownAwayCanisterStopNobodyWhoKnowsThePassword) {
    Play(R"(store "Amount Inventory Slots" 4
            store "Amount Crowbar" 1
            store "Amount Water Bottle" 3)");
    Begin();
    FetchCanister();
    Play(R"(expect PlayerInventory.amountCanister == 0
            advance 30 104
            select "Water Bottle"
            tap "Throw Away"
            tap "Inventory Button"
            use "Canister Item"
            advance 36 104
            select Canister
            tap "Throw Away"
            tap "Inventory Button"
            wait 2
            expect Markers.markerTarget.name == "Canister Spot"
            expect "Canister Spot".position.x > 33
            advance "Canister Spot"
            aim "Canister Spot"
            tap "Pick Up Button"
            take Canister
            use Generator)");
    EnterPassword();
    Leave();
}

// Crowbar and revolver make the two entries in takenItemsList; the 11 spare bullets are not
// counted there. As both tools arrive with the player, the level's spare ones must be inactive.
TEST_F(ExplosionTest, TheEndOfTheHouseHandsOnItemsAndStatistics) {
    Play(R"(load House
            wait 1
            set PlayerInventory.amountCrowbar 1
            set PlayerInventory.amountRevolver 1
            set PlayerInventory.amountRevolverSpareBullets 11
            set PlayerInventory.amountHealth 65
            set PlayerStats.amountEnemiesKilled 2
            set PlayerStats.minutes 4
            set "Level End".active true
            until scene == "Explosion" 5
            until "HUD Canvas".active == true 8
            expect PlayerInventory.takenItemsList.size == 2
            expect PlayerInventory.amountRevolverSpareBullets == 11
            expect PlayerInventory.amountHealth == 65
            expect PlayerStats.amountEnemiesKilled == 2
            expect PlayerStats.minutes == 4
            expect PlayerStats.playerTimerState == true
            expect "Spare Crowbar".active == false
            expect "Spare Revolver".active == false)");
}

// The finger goes down, then moves 100 along y and is never lifted, so the player keeps pushing
// towards the ruin for the whole wait. He must lose health and still be short of x -4.2.
TEST_F(ExplosionTest, TheRuinBurnsAndCannotBeEntered) {
    Begin();
    Play(R"(set PlayerController.noDamageState false
            walk -5.6 1.5
            aim Ruin
            expect PlayerInventory.amountHealth == 100
            down 1 320 360
            frames 1
            move 1 320 460
            wait 1.5
            expect PlayerInventory.amountHealth < 100
            expect Player.position.x < -4.2)");
}

}  // namespace
}  // namespace game
