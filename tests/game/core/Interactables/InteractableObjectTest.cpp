/*
 * Uses the objects of a spawned Workshop by name and checks what changes in them, in the inventory
 * and in the counted events. The fixture's constructor loads the room, so a test that calls
 * Reinstall or Restart has to call Begin again before it touches an object. Items come in through
 * Get, which aims and taps as a player would, while Use calls the object directly.
 */
#include "support/GameTest.h"

namespace game {
namespace {

class Interactables : public GameTest {
protected:
    Interactables() { Begin(); }

    void Begin() { Play("load \"Test Room\"\nspawn Workshop 10 0 10"); }
    // No aiming or reach is involved, so a refusal seen after this comes from the object's own
    // rules.
    void Use(std::string_view name) { Play("call \"{}\":InteractableObject.InteractObject", name); }

    /// Picks a new one up, and takes it in hand unless it is to stay in the backpack.
    void Get(std::string_view key, bool held = true) {
        Play(R"(spawn "Items/{0}" 0 0 0.8
                aim "Items/{0}"
                frames 2
                tap "Pick Up Button"
                frames 2)",
             key);
        if (held) Play("call PlayerInventory.TakeItem \"{}\"", key);
    }
};

TEST_F(Interactables, WhicheverOfGeneratorAndSocketComesSecondBringsThePower) {
    for (const auto& [first, second] : {std::pair{"Generator", "Socket"}, {"Socket", "Generator"}}) {
        SCOPED_TRACE(first);
        // The second order starts from a new install, so the power brought by the first cannot
        // leak into it.
        Reinstall();
        Begin();
        Get("Canister");
        Use(first);
        Use("Pad");
        // With one of the two parts in place the pad must stay dead, whichever part it is.
        Play("expect Pad:InteractableObject.states[0] == false\nexpect Workshop/Panel.active == false");
        Use(second);
        // The second event has to come within 3.3 seconds although the game is paused, so its
        // delay must not run on game time.
        Play(R"(expect Pad:InteractableObject.states[0] == true
                expect "Lamp Off".active == false
                expect PlayerInventory.amountCanister == 0
                expect Generator.layer == 2
                expect Generator:MeshRenderer.highlight == false
                expect events["Activate_Object"] == 1
                call Functions.Pause
                wait 3.3
                expect events["Activate_Object"] == 2)");
    }
}

TEST_F(Interactables, AToolMustBeInTheHand) {
    Use("Generator");
    // Without a canister the window stays shut; with one in the backpack but not in hand it opens,
    // and the canister is not spent.
    Play("expect \"Inventory Window\".active == false");
    Get("Canister", false);
    Use("Generator");
    Play(R"(expect "Inventory Window".active == true
            expect Generator:MeshRenderer.highlight == true
            expect PlayerInventory.amountCanister == 1)");
}

TEST_F(Interactables, ThreeDigsFreeTheDoorAndARefusalIsNoUse) {
    Get("Spade");
    // The gate is tried before every dig and keeps layer 0, so three refusals do not use it up. A
    // dig moves the bank to layer 2, and the until line waits for its return to 0 before the next
    // one.
    for (int dig = 0; dig < 3; ++dig) {
        Use("Gate");
        Play("expect Gate.layer == 0\nexpect \"Lamp On\".active == false\nuntil Bank.layer == 0 1");
        Use("Bank");
        Play("expect Bank.layer == 2");
    }
    Use("Gate");
    Play(R"(expect Gate.layer == 2
            expect Gate:ClipPlayer.playing == "Open"
            expect "Lamp On".active == true
            expect PlayerInventory.amountSpade == 1)");
}

TEST_F(Interactables, TheKeypadFreezesThePlayerUntilItIsClosed) {
    Play("set Pad:InteractableObject.states[0] true");
    // The same call first opens the panel and then closes it; looking and the highlight must be
    // the opposite of the panel each time.
    for (const bool open : {true, false}) {
        Use("Pad");
        Play(R"(expect Workshop/Panel.active == {0}
                expect PlayerController.lookState != {0}
                expect Pad:MeshRenderer.highlight != {0})",
             open);
    }
}

TEST_F(Interactables, ACaseIsCountedOncePerInstall) {
    // Restart keeps the stored count, so the rounds build on each other: case 4 gives 1, case 7
    // gives 2, and case 4 again leaves it at 2.
    for (const auto& [number, found] : {std::pair{4, 1}, {7, 2}, {4, 2}}) {
        Restart();
        Begin();
        Play("set Workshop/Case:InteractableObject.numbers[0] {}", number);
        Use("Workshop/Case");
        Play(R"(wait 0.3
                expect Workshop/Case:BoxCollider.enabled == false
                expect stored["Amount Cases Found"] == {0}
                expect "Trophy Panel/Text":Label.text == "Case found {0}/21")",
             found);
    }
}

TEST_F(Interactables, ALockedWeaponsCaseStaysLockedWithoutInternet) {
    Play("internet false");
    for (int attempt = 0; attempt < 3; ++attempt) Use("Gun Case");
    // Setting the state by hand lets the next use through while the internet is still off.
    Play(R"(expect "Gun Case".layer == 0
            set "Gun Case":InteractableObject.states[0] true)");
    Use("Gun Case");
    Play("expect \"Gun Case\".layer == 2\nexpect Workshop/Case:MeshRenderer.highlight == false");
}

TEST_F(Interactables, TheComputerTakesTheDiskAndShowsItsPicture) {
    Get("CD 1");
    Use("Computer");
    Play(R"(expect Screen:MeshRenderer.materials[1].emissionMap == "UI/Tick"
            expect PlayerInventory.amountCD1 == 0)");
}

TEST_F(Interactables, TheAmbushWakesOnlyThoseWhoAreLeft) {
    Get("ID Card 1");
    // The frame lets the destruction take effect before the scanner wakes the guards.
    Play(R"(call "Dead Guard":Zombie.Death
            call "Gone Guard".Destroy
            frames 1)");
    Use("Scanner");
    Play(R"(expect "Dead Guard":Zombie.activeState == false
            expect Workshop/Guard:Zombie.activeState == true
            expect "Card Slot":Image.sprite == "UI/Tick"
            expect PlayerInventory.amountIDCard1 == 1
            expect events["Activate_Object"] == 1)");
}

TEST_F(Interactables, ABoxOfRoundsIsTakenOnlyOnce) {
    Play(R"(set Wreck:InteractableObject.thisObject shotgunBullets
            set Wreck:InteractableObject.numbers[0] 7)");
    // A second use must add nothing: 7 rounds, not 14.
    Use("Wreck");
    Use("Wreck");
    Play("expect PlayerInventory.amountShotgunSpareBullets == 7");
}

}  // namespace
}  // namespace game
