/*
 * Tests the parts that carry the story: markers, task list, tagged volumes, keypad, automatic
 * door, scanner and ads. Each test starts in a freshly loaded "Story Room" and drives it by
 * calling components or by putting the player inside a volume. Begin may be called again within a
 * test to undo what an earlier case changed.
 */
#include "engine/ui/Rect.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Story : public GameTest {
protected:
    Story() { Begin(); }

    void Begin() { Play("load \"Story Room\"\nframes 3"); }
    // Sets the player down without walking there; the short wait lets the volumes at the new place
    // notice him.
    void Stand(float x, float z) {
        Object("Player").SetPosition({x, 0.82F, z});
        Play("wait 0.1");
    }
    void Type(std::string_view digits) {
        for (const char digit : digits) Play("tap \"Digit {}\"", digit);
    }
    // The player has to be where the pad can be aimed at and used, as he is after Begin. A test
    // that moves him must bring him back first.
    void OpenKeypad() {
        Play("aim Pad\nframes 2\ntap \"Interact Button\"\nexpect \"Keypad Window\".active == true");
    }
};

TEST_F(Story, TheMarkerStaysOnTheScreenAndOnItsTargetsSide) {
    // Targets 0 to 3 in turn: in view at the centre, then held at the top, the lower left and the
    // lower right. The 36 keeps the marker's centre half its width from the edge of a 1280 by 720
    // screen.
    const Vec2 places[] = {{640, 360}, {640, 720 - 36}, {36, 36}, {1280 - 36, 36}};
    for (int target = 0; const Vec2 place : places) {
        Play("call Markers.MarkerTarget {}\nframes 1", target);
        const Area area = Object("Main Marker").Get<Rect>().OnScreen();
        EXPECT_LT(glm::distance((area.min + area.max) / 2.0F, place), 3) << "target " << target;
        ++target;
    }
    // One wider than the screen cannot fit. Behind, it starts half its width from the left edge, and the
    // upper bound, tested second, then pulls it over to the right edge.
    Object("Main Marker").Get<Rect>().size.x = 3000;
    // Half the width is now 1500. The lower bound puts the centre at 1500, then the upper bound
    // moves it to 1280 - 1500 = -220, which leaves the right edge at -220 + 1500 = 1280.
    Play("call Markers.MarkerTarget 2\nframes 1");
    EXPECT_NEAR(Object("Main Marker").Get<Rect>().OnScreen().max.x, 1280, 3);
}

// The hint marker appears after HideMarker and is therefore not hidden by it, while the main
// marker stays dark until ShowMarker even though it gets a new target. Destroying Overhead then
// ends both markers.
TEST_F(Story, HidingReachesOnlyActiveMarkersAndALostTargetEndsItsMarker) {
    Play(R"(call Markers.HideMarker
            call Markers.MarkerTarget1
            call Markers.HintMarkerTarget 0
            expect "Main Marker":Image.enabled == false
            expect "Hint Marker":Image.enabled == true
            call Markers.ShowMarker
            expect "Main Marker":Image.enabled == true
            call Overhead:DisableObject.DestroyObjectTrue
            frames 2
            expect "Main Marker":Image.enabled == false
            expect Markers.hintMarkerState == false)");
}

// The second task is completed ahead of its turn, so finishing the first leads straight to
// "Third", whose second step is already ticked. The tick on "First" stays for about a second: it
// is still there at 0.9 and gone at 1.1. After the last task nothing follows, so its tick remains.
TEST_F(Story, TheTaskListSkipsWhatIsDoneAndRemembersSteps) {
    Play(R"(wait 0.6
            call TaskSystem.MainTaskCompleted 1
            call TaskSystem.AdditionalTaskCompleted 2 1
            expect "Main Task":Image.sprite == "UI/Task Open"
            call TaskSystem.MainTaskCompleted 0
            wait 0.9
            expect "Main Task":Image.sprite == "UI/Task Done"
            expect "Main Task/Text":Label.text == "First"
            wait 0.2
            expect "Main Task/Text":Label.text == "Third"
            expect AnalyticsEvents.targetTask == "Третье"
            expect "Task 1":Image.sprite == "UI/Task Open"
            expect "Task 2":Image.sprite == "UI/Task Done"
            expect "Task 2/Text":Label.text == "Two"
            expect "Task 3".active == false
            call TaskSystem.AdditionalTaskCompleted 2 0
            call TaskSystem.MainTaskCompleted 2
            wait 2
            expect "Main Task":Image.sprite == "UI/Task Done")");
    EXPECT_EQ(log.Count("All additional tasks completed!"), 1);
    // The order matters: the first tap folds the lines away, to opacity 0, and the second brings
    // them back.
    for (const int opacity : {0, 1})
        Play("tap \"Task Tab\"\nwait 0.4\nlayout\nexpect \"Task List/Lines\":Fade.opacity == {}", opacity);
}

// The two additional markers differ because one belongs to finished work and the other to work
// still open.
TEST_F(Story, Drosk5BeginsPastItsFirstTaskAndMarksWhatIsUnfinished) {
    Play(R"(load "Drosk 5 Start"
            expect TaskSystem.currentMainTaskNumber == 1
            expect Markers.markerState == true
            expect Markers.additionalMarker1State == false
            expect Markers.additionalMarker2State == true)");
}

TEST_F(Story, AVolumesTagSaysWhatEnteringDoes) {
    const std::pair<const char*, const char*> cases[] = {
        {"Checkpoint", "PlayerController.savedPosition.x > 9"},
        {"Disable Marker Trigger", "Markers.markerState == false"},
        {"Zombie Trigger", "Surprise.active == true"},
        {"Disinfection Trigger", "Volume:BoxCollider.enabled == false"},
        {"Drosk 4 Trigger 1", "Corridor.active == false"},
        {"Drosk 4 Trigger 2", "\"Gun Case\".layer == 2"},
        {"Sweepo", "PlayerController.targetDirection.x < -0.4"},
    };
    for (const auto& [tag, outcome] : cases) {
        SCOPED_TRACE(tag);
        Begin();
        // The outcome must not hold yet, or the check after entering would prove nothing.
        EXPECT_NE(Try(fmt::format("expect {}", outcome)), "");
        // The tag is set while the player is still outside, since it is read when he enters.
        Object("Volume").SetTag(tag);
        Stand(9.5F, 0);
        Play("expect {}", outcome);
    }
}

// Knock goes when the player comes near. Of the three DisableObject components left, one goes with
// time, within the three seconds, and another when the player dies.
TEST_F(Story, SwitchesRemoveTheirObjects) {
    Stand(-10, 0);
    Play("expect Knock.active == true");
    Stand(0, 0);
    Play(R"(expect Knock.active == false
            expect count(DisableObject) == 3
            wait 3
            expect count(DisableObject) == 2
            call PlayerController.GetDamage 500
            frames 2
            expect count(DisableObject) == 1)");
}

// A wrong code turns the screen red for a moment and empties the entry, so the second attempt
// starts from the first place. The right one closes the window and moves the pad to layer 2, with
// its highlight off, so it no longer offers itself.
TEST_F(Story, TheKeypadTakesOnlyItsCode) {
    OpenKeypad();
    Type("40");
    Play(R"(tap "Enter Code"
            expect "Red Screen".active == true
            expect PasswordManager.enteredPassword == ""
            wait 0.3
            expect "Red Screen".active == false
            tap "Keypad Window/Back Button"
            expect PlayerController.lookState == true)");
    OpenKeypad();
    Type("4079");
    Play(R"(expect "Place 3/Text":Label.text == "7"
            expect "Place 4/Underline".active == false
            tap "Enter Code"
            expect "Keypad Window".active == false
            expect "Green Screen".active == true
            expect Pad.layer == 2
            expect Pad:MeshRenderer.highlight == false
            expect events["Open_Object"] == 1)");
}

// The second round shows that reviving has left nothing behind that would stop the keypad from
// opening or the next death from closing it. The walk away and back proves that he can move and
// returns him to the pad.
TEST_F(Story, WhoDiesAtTheKeypadRevivesWholeEveryTime) {
    for (int death = 0; death < 2; ++death) {
        OpenKeypad();
        Play(R"(call PlayerController.GetDamage 500
                frames 2
                expect "Keypad Window".active == false
                expect "HUD Canvas".active == false
                tap Revive
                expect PlayerInventory.amountHealth == 80
                walk 0 -3
                walk 0 0)");
    }
}

// The count includes the player and the living Loiterer, which makes 2, but not the dead First
// Sleeper. When Loiterer dies inside, the count must drop to 1 although he never walked out.
TEST_F(Story, ADoorCountsTheLivingAndWakesOnlyThem) {
    const auto expectDoor = [&](int count, std::string_view state) {
        Play("expect AutomaticDoor.numberState == {}", count);
        Play(R"(expect "Automatic Door 47":Animator.states[0] == "{}")", state);
    };
    Play("set Loiterer.active true\ncall \"First Sleeper\":Zombie.Death\nwait 0.1");
    Stand(9, 9);
    expectDoor(2, "Open");
    // Second Sleeper is still asleep during this first visit. He wakes on the second one, after
    // the door has closed at count 0 and opened again.
    Play("call Loiterer:Zombie.Death\nwait 1\nexpect \"Second Sleeper\":Zombie.activeState == false");
    expectDoor(1, "Open");
    Stand(0, 0);
    expectDoor(0, "Closed");
    Stand(9, 9);
    Play(R"(wait 0.6
            expect "First Sleeper":Zombie.activeState == false
            expect "Second Sleeper":Zombie.activeState == true)");
}

// ScanEnd is called directly, so this covers what a finished scan does and not the holding of the
// finger.
TEST_F(Story, AScanUnlocksItsDoor) {
    Play(R"(expect FingerprintScanner.screenText.text == "ACCESS IS CLOSED"
            call FingerprintScanner.ScanEnd
            expect FingerprintScanner.screenText.text == "ACCESS IS OPEN"
            expect Gate:InteractableObject.states[0] == true
            expect "Fingerprint Scanner 2".layer == 2
            expect events["Activated_Object"] == 1)");
}

// None of the three calls may open the case: the first finds no ad to load, the second names
// another reward, and the third is an interstitial, which grants nothing. With ads off, using the
// case then opens it at once.
TEST_F(Story, WithoutAdsARewardComesAtOnceAndWithThemNoneIsLoaded) {
    Play(R"(set ADS.ADSState true
            call ADSShow.ShowRewarded Open_Weapons_Case
            set ADS.ADSState false
            call ADSShow.ShowRewarded Other
            call ADSShow.ShowInterstitial Open_Weapons_Case
            expect "Gun Case".layer == 0
            call "Gun Case":InteractableObject.InteractObject
            expect "Gun Case".layer == 2
            expect events["Open_Object"] == 1)");
    // Only the call made while ads were on tries to load one, hence a single failure in the log.
    EXPECT_EQ(log.Count("Load Failed ADS Rewarded: no ad network"), 1);
}

}  // namespace
}  // namespace game
