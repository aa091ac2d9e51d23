#include "support/GameTest.h"

namespace game {
namespace {

class Prompts : public GameTest {
protected:
    Prompts() { Play("load \"Test Room\"\nspawn Usable 0 1.2 1.2\naim Usable"); }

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

TEST_F(Prompts, HideBehindTheBackpackAndOnceTheThingIsDone) {
    Become("door");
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
