/*
 * Drives the chain of objectives in the "Objectives Room" by script and compares what the task
 * list shows at chosen moments. A test begins at a level number, calls an operation on Tasks or
 * sets the state it reads, waits, and reads the four slots back as one string. The waits within a
 * test add up from one check to the next, so changing one shifts those after it. Later tests cover
 * the language, the pause, the tutorials and the values carried into the next scene.
 */
#include "support/GameTest.h"

namespace game {
namespace {

class TasksTest : public GameTest {
protected:
    // Loading the room again starts the chain afresh, which lets one test go through several
    // levels. The number is set right after the load, and the 0.6 seconds pass before a test looks
    // at anything.
    void Begin(int level) { Play("load \"Objectives Room\"\nset Tasks.levelNumber {}\nwait 0.6", level); }

    /// The target's slot and the sub-tasks': "[ ] text" while open, "[x] text" once done, "-" while unseen.
    std::string Slots() {
        std::string slots;
        for (const char* slot : {"targetTask", "task1", "task2", "task3"}) {
            // Try returns an empty string when its script succeeds, so an expectation that does
            // not hold is a plain "no" here and does not fail the test.
            const auto holds = [&](const char* test) {
                return Try(fmt::format("expect Tasks.{}PanelImage.{}", slot, test)).empty();
            };
            std::string text = Play("get Tasks.{}Text.text", slot);
            // The output of get has one character after the text, which would otherwise end up in
            // front of the separator.
            text.pop_back();
            if (!slots.empty()) slots += " | ";
            // The alpha is asked first, so an invisible slot gives "-" whatever sprite or text it
            // still holds.
            slots +=
                holds("color.a == 0") ? "-" : (holds("sprite == \"UI/Task Done\"") ? "[x] " : "[ ] ") + text;
        }
        return slots;
    }

    std::string After(const char* operation, float seconds) {
        Play("call Tasks.{}", operation);
        return After(seconds);
    }

    std::string After(float seconds) {
        Play("wait {}", seconds);
        return Slots();
    }
};

TEST_F(TasksTest, EachLevelEntersTheChainAtItsOwnTargetAndReportsItInRussian) {
    struct Case {
        int level;
        const char* slots;
        const char* reported;
    };
    for (const Case& each : {Case{1, "[ ] Drink water | [ ] Take a bottle of water | - | -", "Выпить воду"},
                             Case{2, "[ ] Find Drosk 22 | - | - | -", "Найти вход в Дроск 22"},
                             Case{3, "[ ] Find Brannoc | - | - | -", "Найти Браннока"},
                             Case{4, "[ ] Go to the lab | - | - | -", "Отправиться в лабораторию"},
                             Case{5, "[ ] Turn on drosk light | - | - | -", "Включить свет в дроске"}}) {
        Begin(each.level);
        EXPECT_EQ(Slots(), each.slots);
        Play("expect AnalyticsEvents.targetTask == \"{}\"", each.reported);
    }
    // Level 0 has no target, and the whole list is hidden.
    Begin(0);
    Play("expect \"Task List\".active == false");
}

TEST_F(TasksTest, LevelsThreeAndFourCloseTheirOneTargetAndItsMarker) {
    for (const int level : {3, 4}) {
        Begin(level);
        // Counted from the call, the list is empty at 0.4 seconds, ticked at 0.9 and empty again
        // at 1.4. The last wait of 3 seconds shows that no further target follows.
        EXPECT_EQ(After("TargetTask10Complete", 0.4F), "- | - | - | -");
        Play("expect Tasks.targetTaskNumber == 10\nexpect Markers.markerState == false");
        EXPECT_THAT(After(0.5F), ::testing::StartsWith("[x] "));
        EXPECT_EQ(After(0.5F), "- | - | - | -");
        EXPECT_EQ(After(3), "- | - | - | -");
    }
}

TEST_F(TasksTest, WhatWasDoneBeforeTheSecondTargetIsTickedAndItsFullCycleRuns) {
    Begin(1);
    // The state is set before the clip plays, so all three sub-tasks are already done when the
    // target is announced. No Complete operation is called: the rest of the cycle follows from the
    // clip.
    Play(R"(set PlayerInventory.amountCrowbar 1
            set PlayerInventory.amountKey1 1
            set Box:InteractableObject.states[0] true
            set Door:InteractableObject.states[0] true
            call Objectives:ClipPlayer.Play "Target 2")");
    // In seconds since the clip began, the slots are open at 2.4, unseen at 2.95, ticked at 3.85,
    // unseen at 4.9, and hold the next target at 5.2. Work done earlier is thus still shown open
    // first.
    EXPECT_EQ(After(2.4F), "[ ] Open the door | [ ] Take a crowbar | [ ] Open blue box | [ ] Find the key");
    EXPECT_EQ(After(0.55F), "- | - | - | -");
    EXPECT_EQ(After(0.9F), "[x] Open the door | [x] Take a crowbar | [x] Open blue box | [x] Find the key");
    EXPECT_EQ(After(1.05F), "- | - | - | -");
    EXPECT_EQ(After(0.3F), "[ ] Kill the red plant | - | - | -");
    Play("expect Markers.markerTarget.position.x == 10");
}

TEST_F(TasksTest, AnAnnouncementMayCompleteItsOwnTargetAtOnce) {
    Begin(1);
    // Both conditions of the coming target hold before it is announced, so it closes without a
    // second call: ticked at 3.4 seconds, replaced by 5.4.
    Play("set Tasks.amountBattery 1\nset Tasks.radioON true");
    EXPECT_EQ(After("TargetTask4Complete", 3.4F), "[x] Turn on the radio | [x] Find a battery | - | -");
    Play("expect Markers.additionalMarker1State == true");
    EXPECT_EQ(After(2), "[ ] Get out of the house | - | - | -");
}

TEST_F(TasksTest, TheSecondLevelHasShortCyclesAndEndsWithoutASign) {
    Begin(2);
    // The new target appears between 1.4 and 1.6 seconds after the call.
    EXPECT_EQ(After("TargetTask7Complete", 1.4F), "- | - | - | -");
    EXPECT_EQ(After(0.2F), "[ ] Start the generator | [ ] Find gasoline | - | -");
    // Of the three sub-tasks announced next, this settles one, which therefore comes up ticked
    // beside two open ones.
    Play("set Tasks.findCD true");
    const std::string last = After("TargetTask8Complete", 3);
    EXPECT_EQ(last,
              "[ ] Open Drosk 22 | [x] Find a disk with password | [ ] Insert disc into laptop | "
              "[ ] Enter password");
    // The last completion of this level neither ticks nor hides anything, so the slots must equal
    // the string read before it.
    EXPECT_EQ(After("TargetTask9Complete", 3), last);
}

TEST_F(TasksTest, TheLastLevelShowsASubTaskBeforeTickingItAndRunsToItsEnd) {
    Begin(5);
    // The sub-task is still open at 0.4 seconds and ticked at 1.2, while its target stays open.
    EXPECT_EQ(After("Task12Complete", 0.4F), "[ ] Turn on drosk light | [ ] Find electrical box | - | -");
    EXPECT_EQ(After(0.8F), "[ ] Turn on drosk light | [x] Find electrical box | - | -");
    EXPECT_EQ(After("Task14Complete", 4.2F), "[ ] Open the gate | - | - | -");
    EXPECT_EQ(After("TargetTask12Complete", 2.6F), "[ ] Find the operating room | - | - | -");
    EXPECT_EQ(After("TargetTask13Complete", 2.6F),
              "[ ] Сreate a cure | [ ] Set up a radioactive flask | - | -");
    EXPECT_EQ(After("TargetTask14Part1Complete", 2.6F),
              "[ ] Сreate a cure | [ ] Set up a source of electricity | - | -");
    Play("call Tasks.Task18");
    // Slots do not have to fill from the left: the second sub-task is unseen while the third is
    // shown.
    EXPECT_EQ(After("TargetTask14Complete", 2.6F),
              "[ ] Leave the lab | [ ] Pick up a patient | - | [ ] Put the patient on the bed");
    Play("expect Tasks.task1Text.fontSize == 42\nexpect Tasks.task3Text.fontSize == 40\nlayout");
}

TEST_F(TasksTest, RussianTextsBringTheirFontSizesAndAPauseHoldsTheChain) {
    // The language is chosen before Reinstall and the room is loaded after it, so the texts come
    // up in Russian from the start.
    options.language = "ru";
    Reinstall();
    Begin(4);
    // The 4 seconds spent in the pause exceed the 2.6 allowed after Continue, so a chain that ran
    // on while paused would already show the new text.
    Play(R"(expect Tasks.targetTaskText.fontSize == 45
            call Tasks.Task20
            expect Tasks.task2Text.fontSize == 33
            layout
            call Tasks.TargetTask12Complete
            tap "Pause Button"
            wait 4
            expect Tasks.targetTaskText.text == "Отправиться в лабораторию"
            tap Continue
            until Tasks.targetTaskText.text == "Найти операционную" 2.6)");
}

TEST_F(TasksTest, TheFirstTutorialFollowsThePlayerIntoTheBackpackAndOut) {
    Begin(1);
    // Opening the backpack hides the tutorial box and shows the lesson inside, and closing it
    // brings the box back with the next hand movement.
    Play(R"(call Tasks.Tutorial2Message
            tap "Tutorial OK"
            call Tasks.Task1Complete
            frames 2
            expect "Tutorial OK".active == false
            tap "Inventory Button"
            expect "Tutorial Box 1".active == false
            expect "Backpack Lesson".active == true
            tap "Inventory Button"
            expect "Tutorial Box 1".active == true
            expect "HUD Hand":ClipPlayer.playing == "Hand Move 2")");
    // The pause button cannot be tapped at this stage of the tutorial, so the script has to report
    // an error.
    EXPECT_NE(Try("tap \"Pause Button\""), "");
    // With the target complete, the backpack opens without its lesson and closes without the box.
    // The final tap shows that the jump button can be reached again.
    Play(R"(call Tasks.TargetTask1Complete
            tap "Inventory Button"
            expect "Backpack Lesson".active == false
            tap "Inventory Button"
            expect "Tutorial Box 1".active == false
            expect "HUD Hand".active == false
            tap "Jump Button")");
}

TEST_F(TasksTest, TheHintTutorialsWakeNobodyAndOKGivesBackWhatTheLastOneTook) {
    Begin(0);
    // The first half starts with an inactive Zombie, which must stay so after the backpack closes.
    // The second half sets it active, lets the message switch it off, and expects OK to switch it
    // on again.
    Play(R"(call Tasks.Tutorial5Message
            frames 2
            expect "Tutorial Box 1".active == true
            layout
            tap "Inventory Button"
            expect "Tutorial Shade".active == false
            expect "Hint Button".active == true
            expect Tasks.tutorialMessageText2.text == "Hint button will help you find the item"
            tap "Inventory Button"
            expect "Backpack Lesson".active == false
            expect Zombie.activeState == false

            set Zombie.activeState true
            call Tasks.Tutorial7Message
            frames 2
            layout
            expect Zombie.activeState == false
            expect Tasks.backpackButton1.enabled == false
            tap "Tutorial OK"
            expect Zombie.activeState == true
            expect "Tutorial Box 1".active == false
            tap "Inventory Button")");
}

TEST_F(TasksTest, OnTheSecondLevelClosingTheBackpackWakesTheRoster) {
    Begin(2);
    // Here closing the backpack does activate the Zombie, unlike after the hint tutorial on level
    // 0.
    Play(R"(tap "Inventory Button"
            expect Zombie.activeState == false
            tap "Inventory Button"
            expect Zombie.activeState == true)");
}

TEST_F(TasksTest, ALevelsEndStoresWhatTheNextStartsWith) {
    Begin(3);
    // The values are set before the level's end is activated. Reading them in another room, after
    // the menu, shows that they outlive the scene.
    Play(R"(set PlayerInventory.amountHealth 40
            set PlayerStats.amountEnemiesKilled 7
            set "Level End".active true
            until scene == "Menu" 1
            load "Test Room"
            expect PlayerInventory.amountHealth == 40
            expect PlayerStats.amountEnemiesKilled == 7)");
}

}  // namespace
}  // namespace game
