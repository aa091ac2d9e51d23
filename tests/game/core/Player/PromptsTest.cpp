/*
 * Checks which picture, caption, badge and buttons are shown for what the player aims at. One
 * object is placed under the aim and then turned into one kind of thing after another, with a
 * frame run after each change so that the prompt can follow. Later checks build on the state that
 * earlier ones leave, so their order matters.
 */
#include "game/core/Player/PlayerTrigger.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Prompts : public GameTest {
protected:
    // The aim is set once here and stays on the object, so changing its kind needs no new aiming.
    Prompts() { Play("load \"Test Room\"\nspawn Usable 0 1.2 1.2\naim Usable"); }

    // Sets the number every time, so one from an earlier call does not linger; states are left as
    // they were.
    void Become(std::string_view kind, int number = 1) {
        Play("set InteractableObject.thisObject {}\nset InteractableObject.numbers[0] {}\nframes 1", kind,
             number);
    }
};

TEST_F(Prompts, FollowTheKindOfWhatIsAimedAt) {
    struct Case {
        const char* kind;
        int number;
        const char* picture;
        const char* caption;
        bool badge = false;
    };
    // The number counts as well as the kind: moneyCase 3 has the badge and 9 does not, and door 2
    // shows the lock. That door comes last because the script after the loop goes on with it.
    for (const Case& each : {Case{"pistolBullets", 1, "Hand 2", "Take"},
                             {"socket", 1, "Hand 1", "To plug"},
                             {"door", 1, "Hand 2", "Open"},
                             {"moneyCase", 3, "Hand 1", "Open", true},
                             {"moneyCase", 9, "Hand 1", "Open"},
                             {"weaponsCase", 2, "Hand 1", "Open", true},
                             {"letter", 1, "Hand 2", "Read"},
                             {"door", 2, "Lock", "Open"}}) {
        SCOPED_TRACE(each.kind);
        Become(each.kind, each.number);
        Play(R"(expect "Aim 1/{}".active == true
                expect "Interact Button/Text":Label.text == "{}"
                expect "ADS Badge".active == {})",
             each.picture, each.caption, each.badge);
    }
    // The door is still aimed at: setting amountKey1 swaps the lock for the key, and the caption
    // changes language, all within one frame.
    Play(R"(set PlayerInventory.amountKey1 1
            set Settings.languageNumber 1
            frames 1
            expect "Aim 1/Key".active == true
            expect "Aim 1/Lock".active == false
            expect "Interact Button/Text":Label.text == "Открыть"
            expect InventorySlots.interactableObjectName == "Door 1")");
    Become("laptop");
    Play("expect \"Interact Button\".active == false");
}

// Each target takes the ray from the last within one frame, so that no frame aims at nothing between.
TEST_F(Prompts, StayAsTheyWereWhenAnItemOrAnEnemyTakesTheRayOrTheLanguageIsUnknown) {
    Play(R"(spawn Standing 0 0 4
            aim Standing/Bones/Chest
            spawn Items/Canister 2 0 0
            set "Items/Canister":RigidBody.kinematic true)");
    const SceneObject& aim = PlayerTrigger::instance->Object();
    // Places a thing on the line of aim without turning the player, so the nearest one takes the
    // ray.
    const auto onRay = [&](std::string_view name, float metres) {
        Object(name).SetPosition(Object("Player/Camera").Position() + aim.Forward() * metres);
    };
    // Usable at 0.7 m hides the canister at 1.1 m, which hides the enemy. Moving each to layer 2
    // in turn lets the ray through to the next, while the buttons, caption and badge already shown
    // must stay.
    onRay("Items/Canister", 1.1F);
    onRay("Usable", 0.7F);
    Become("weaponsCase", 2);
    Play(R"(expect "Interact Button/Text":Label.text == "Open"
            expect "Pick Up Button".active == false
            set Usable.layer 2
            frames 1
            expect "Pick Up Button".active == true
            expect "Aim 1/Hand 2".active == true
            expect "Interact Button".active == true
            expect "Interact Button/Text":Label.text == "Open"
            expect "ADS Badge".active == true
            set "Items/Canister".layer 2
            frames 1
            expect PlayerTrigger.gunpointState == true
            expect "Aim 3".active == true
            expect "Pick Up Button".active == true
            expect "Interact Button".active == true
            set Settings.languageNumber 3
            set Usable.layer 0)");
    // The picture follows the new kind, but language 3 has no caption to give, so "Open" stays
    // where "To plug" would otherwise come.
    Become("socket");
    Play(R"(expect "Aim 1/Hand 1".active == true
            expect "Interact Button/Text":Label.text == "Open")");
}

TEST_F(Prompts, HideBehindTheBackpackAndOnceTheThingIsDone) {
    Become("door");
    // The state is set first so that the door can be opened. Closing the backpack has to bring the
    // button back, or the tap on it would not count the event.
    Play(R"(set InteractableObject.states[0] true
            tap "Inventory Button"
            frames 2
            expect "Interact Button".active == false
            tap "Inventory Button"
            frames 2
            tap "Interact Button"
            frames 2
            expect events["Open_Object"] == 1
            expect "Interact Button".active == false
            expect "Aim 3".active == true)");
}

TEST_F(Prompts, ALetterCanBeReadAgain) {
    Become("letter", 3);
    // The count must reach 2, so the first reading may not use the letter up. Each wait gives the
    // window time to open or close before the next tap.
    for (const int times : {1, 2}) {
        Play(R"(tap "Interact Button"
                wait 1
                tap "Letter Window/Back Button"
                wait 1
                expect events["Read_Letter"] == {})",
             times);
    }
}

}  // namespace
}  // namespace game
