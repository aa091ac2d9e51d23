/*
 * Runs the game through scripts and checks that its screens have no layout flaws and no reachable
 * control too small for a finger. One helper judges the screen as it stands; others repeat that
 * with hidden parts shown or after a script, and OnEveryScreen repeats a whole body under four
 * settings. Options are changed before the restart that puts them to use. The last two tests look
 * instead at overlaps and at how fingers are assigned.
 */
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "engine/ui/Layout.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Screens : public GameTest {
protected:
    void ExpectSoundLayout() {
        EXPECT_THAT(FindLayoutFlaws(GetWorld()), testing::IsEmpty());
        // A tenth of the screen's height is the least side allowed, less a little for float
        // rounding: a height of 720 gives 71.99.
        const float smallest = static_cast<float>(options.height) / 10 - 0.01F;
        for (const Control* control : ReachableControls(GetWorld())) {
            const Vec2 size = PlacementOf(control->Object()).Around().Size();
            EXPECT_GE(std::min(size.x, size.y), smallest) << control->Object().FullPath();
        }
    }

    /// As it stands, and then with each of its hidden children shown in turn.
    void ExpectSoundLayouts(std::string_view canvas) {
        ExpectSoundLayout();
        // Active children were judged in the pass above. Each hidden one is shown by itself and
        // hidden again, so that windows meant to appear one at a time are not judged on top of
        // each other.
        for (const auto& child : Object(canvas).Children()) {
            if (child->IsActive()) continue;
            child->SetActive(true);
            ExpectSoundLayout();
            child->SetActive(false);
        }
    }

    void ExpectSoundLayoutAfter(const std::string& script) {
        SCOPED_TRACE(script);
        Play(script);
        ExpectSoundLayout();
    }

    // Makes four rounds, two languages by two widths, at an unchanged height. Every round restarts
    // the game, so a check has to load the scene it needs.
    void OnEveryScreen(FunctionRef<void()> check) {
        for (const char* language : {"en", "ru"}) {
            for (const int width : {960, 1600}) {
                SCOPED_TRACE(fmt::format("{} at {}", language, width));
                options.language = language;
                options.width = width;
                Restart();
                check();
            }
        }
    }
};

TEST_F(Screens, EverythingFitsInBothLanguagesOnNarrowAndWideScreens) {
    OnEveryScreen([&] {
        Play("frames 1");
        ExpectSoundLayouts("Canvas");
        Play("load Menu");
        ExpectSoundLayouts("Canvas");
        ExpectSoundLayouts("Page");
        EXPECT_THAT(Object("Game Title").Get<Label>().text,
                    testing::StartsWith(options.language == "ru" ? "ДРОСК" : "THE VASKOR"));
        Play("load \"Test Room\"");
        ExpectSoundLayouts("HUD Canvas");
        ExpectSoundLayouts("Windows Canvas");
        // These write their labels only once they are open.
        ExpectSoundLayoutAfter("tap \"Inventory Button\"\ntap \"Product Shop Button\"");
        ExpectSoundLayoutAfter("call Shop.MoneyADSShowComplete 99000\ntap \"Shop Button\"");
        // One view short of the 20 that the offer asks for, so a single tap completes it and
        // brings up the countdown.
        ExpectSoundLayoutAfter("set Shop.amountWatchedADSGetMoney 19\ntap Watch");
        ExpectSoundLayoutAfter("call PlayerController.GetDamage 100\nframes 2");
    });
}

TEST_F(Screens, EveryLetterAndMessageFits) {
    OnEveryScreen([&] {
        Play("load \"Test Room\"");
        // The second letter comes last, since it leaves more room for those after it.
        for (const int letter : {1, 3, 4, 5, 6, 2})
            ExpectSoundLayoutAfter(fmt::format("call UIManager.OpenLetterWindow {}", letter));
        Play("call UIManager.CloseLetterWindow");
        for (const char* longest :
             {"Cutscene1Message1", "Cutscene2Message", "DoorMessage4", "CarTrunkMessage"})
            ExpectSoundLayoutAfter(fmt::format("call PlayerMessage.{}\nwait 0.3", longest));
        ExpectSoundLayoutAfter("call UIManager.ShowNoADSMessage\nwait 0.3");
    });
}

TEST_F(Screens, EveryItemsDescriptionFits) {
    OnEveryScreen([&] {
        Play("load \"Test Room\"\ntap \"Inventory Button\"");
        PlayerInventory& inventory = *PlayerInventory::instance;
        for (const ItemKind& kind : ItemKinds()) {
            inventory.AddItem(inventory.*kind.item);
            ExpectSoundLayoutAfter(fmt::format("frames 1\ntap \"{} Slot\"", kind.key));
            // The tap selected the item, and the button to discard it must be there exactly when
            // the item has a usable kind.
            EXPECT_EQ(Object("Throw Away").IsActive(), FindUsableKind(kind.key) != nullptr) << kind.key;
            // Removing the slot keeps the backpack from filling up as the loop goes through the
            // kinds.
            Play("call InventorySlots.FindAndDestroyItemSlot \"{}\"", kind.key);
        }
    });
}

TEST_F(Screens, NothingOnTheHudOverlapsOnTheNarrowestScreen) {
    options.width = 960;
    Restart();
    Play("load \"Test Room\"");
    std::vector<SceneObject*> parts;
    for (const char* name :
         {"HUD Canvas/Health", "HUD Canvas/Armor", "Hint Button",      "Inventory Button",
          "Pause Button",      "Crowbar Button",   "Axe Button",       "Pistol Button",
          "Revolver Button",   "Chainsaw Button",  "Ammunition Panel", "Reload Button",
          "Shot Button",       "Jump Button",      "Crouch Button",    "Run Button",
          "Pick Up Button",    "Interact Button",  "Reload Indicator", "ADS Badge",
          "Lighter Gauge",     "Message Box",      "HUD Line",         "Running Score",
          "Trophy Panel",      "No ADS Message",   "Shop Button",      "Shop Controls/Purse"}) {
        parts.push_back(&Object(name));
        // Parts are shown together whatever the game's state would hide, so that any two of them
        // can be compared.
        parts.back()->SetActive(true);
    }
    for (const SceneObject* one : parts) {
        const Area area = PlacementOf(*one).Around();
        EXPECT_FALSE(area.Contains({240, 360})) << one->Name() << " lies where the keys land their finger";
        for (const SceneObject* other : parts) {
            // Stopping at the part itself compares each pair once: the third part meets the first
            // and second, and 28 parts make 378 pairs.
            if (one == other) break;
            EXPECT_TRUE(area.Within(PlacementOf(*other).Around()).IsEmpty())
                << one->Name() << " overlaps " << other->Name();
        }
    }
}

TEST_F(Screens, OnlyFingersBesideTheButtonsOpenTheGates) {
    Play("load \"Test Room\"");
    const Vec2 run = FindFingerSpot(Object("Run Button")).pixel.value();
    // Finger 0 rests on the Run Button, so it runs and does not count as the left finger; finger 1
    // lands beside the buttons and is the right one. Hiding the HUD ends the run although finger 0
    // is still down, and finger 2 can then become the left finger.
    Play(R"(down 0 {} {}
            down 1 800 500
            frames 1
            expect PlayerController.runState == true
            expect PlayerController.leftFingerState == false
            expect PlayerController.rightFingerState == true
            set "HUD Canvas".active false
            expect PlayerController.runState == false
            down 2 400 200
            up 1
            frames 1
            expect PlayerController.leftFingerState == true
            expect PlayerController.rightFingerState == false)",
         run.x, run.y);
}

}  // namespace
}  // namespace game
