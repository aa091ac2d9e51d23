/*
 * Runs the chain of targets. A completion goes through `CompleteTarget`, which records the number,
 * closes the old target on the HUD in timed steps and calls the next announcement by name. That
 * announcement writes the new texts and, where the player may have been ahead of the story,
 * completes what is already done. Where the table names no next target, the chain waits for a call
 * from elsewhere.
 */
#include <algorithm>

#include "game/core/Inventory/PlayerInventory.h"
#include "game/level/Markers.h"
#include "game/level/Tasks/Tasks.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

/// When the steps after a target's completion come, in seconds. A step at 0 is left out.
struct Pattern {
    // At 0, `CompleteTarget` only records the number. All three times count from the completion,
    // not from the step before.
    float showDone = 0;
    float hide = 0;
    float next = 0;
    bool showsNext = false;  ///< Otherwise the next announcement shows its panels itself.
};

// The old panel starts to hide at 0, returns as done at 0.5, and goes with its text at 1.5; the
// next target comes at 2.5.
constexpr Pattern fullCycle{0.5F, 1.5F, 2.5F, true};
// The targets that follow this one, 8 and 9, call `ShowAsOpen` for their slots themselves.
constexpr Pattern shortCycle{0.5F, 1.0F, 1.5F};
constexpr Pattern slowClosing{0.5F, 1.5F};
constexpr Pattern quickClosing{0.5F, 1.0F};
constexpr Pattern recordOnly{};

constexpr float checkSeconds = 0.5F;

struct Target {
    int number;
    Phrase text;  ///< A level's first target has its text in `starts`.
    Pattern pattern;
    std::string_view next = {};
    int hiddenSlots = 0;  ///< So many sub-tasks' slots go with it,
    int shownSlots = 0;   ///< and so many come with the next.
};

constexpr auto targets = std::to_array<Target>({
    {2, {"Открыть дверь", "Open the door"}, fullCycle, "TargetTask3Message", 3},
    {3, {"Убить красное растение", "Kill the red plant"}, fullCycle, "TargetTask4Message"},
    {4, {"Найти револьвер", "Find a revolver"}, fullCycle, "TargetTask5Message", 0, 1},
    {5, {"Включить радио", "Turn on the radio"}, fullCycle, "TargetTask6Message", 1},
    {6, {"Выбраться из дома", "Get out of the house"}, slowClosing},
    {7, {}, shortCycle, "TargetTask8"},
    {8, {"Запустить генератор", "Start the generator"}, shortCycle, "TargetTask9"},
    {9, {"Открыть Дроск 22", "Open Drosk 22"}, recordOnly},
    {10, {}, quickClosing},
    {11, {}, fullCycle, "TargetTask12", 3},
    {12, {"Открыть ворота", "Open the gate"}, fullCycle, "TargetTask13", 1},
    {13, {"Найти операционную", "Find the operating room"}, fullCycle, "TargetTask14"},
    {14, {"Создать лекарство", "Сreate a cure"}, fullCycle, "TargetTask15", 2},  // A Cyrillic "С".
    {15, {"Покинуть лабораторию", "Leave the lab"}, recordOnly},
});

// There is no English size, so 45 applies in Russian only and other languages keep the label's
// own.
struct Start {
    int level;
    Phrase text;
    float russianSize = 0;
};

constexpr auto starts = std::to_array<Start>({
    {1, {"Выпить воду", "Drink water"}},
    {2, {"Найти вход в Дроск 22", "Find Drosk 22"}},
    {3, {"Найти Браннока", "Find Brannoc"}},
    {4, {"Отправиться в лабораторию", "Go to the lab"}, 45},
    {5, {"Включить свет в дроске", "Turn on drosk light"}, 45},
});

// The number has to be 2 to 15. Target 1 is not in the table, and `TargetTask1Complete` does
// without it.
const Target& TargetOf(int number) { return *std::ranges::find(targets, number, &Target::number); }

}  // namespace

void Tasks::SetStartTasks() {
    const auto* start = std::ranges::find(starts, levelNumber, &Start::level);
    if (start == starts.end()) return;
    Write(targetSlot, start->text, start->russianSize);
    if (levelNumber == 1) WriteSubTask(1);
    // The Russian text is passed on in every language, so a target has one name in the analytics.
    AnalyticsEvents::instance->targetTask = start->text.ru;
}

// Only writes the text. The panel is shown by the pattern of the target before, or by the
// announcement that calls this.
void Tasks::AnnounceTarget(int number) {
    const Phrase& text = TargetOf(number).text;
    Write(targetSlot, text);
    AnalyticsEvents::instance->targetTask = text.ru;
}

// The condition is tested now, not when the call arrives, so what is done during the wait has to
// be reported by the scene.
void Tasks::CompleteSoonIf(bool done, std::string_view completion) {
    if (done) CallLater(completion, checkSeconds);
}

void Tasks::TargetTask2Message() {
    AnnounceTarget(2);
    for (const int subTask : {2, 3, 4}) WriteSubTask(subTask);
    CompleteSoonIf(PlayerInventory::instance->amountCrowbar == 1, "Task2Complete");
    CompleteSoonIf(interactable[0]->states[0], "Task3Complete");
    CompleteSoonIf(PlayerInventory::instance->amountKey1 == 1, "Task4Complete");
    CompleteSoonIf(interactable[1]->states[0], "TargetTask2Complete");
}

void Tasks::TargetTask5Message() {
    AnnounceTarget(5);
    WriteSubTask(5);
    if (amountBattery == 1) Task5Complete();
    if (radioON) TargetTask5Complete();
}

void Tasks::TargetTask8() {
    AnnounceTarget(8);
    WriteSubTask(6);
    ShowAsOpen(targetSlot);
    ShowAsOpen(1);
    CompleteSoonIf(findCanister, "Task6Complete");
}

void Tasks::TargetTask9() {
    AnnounceTarget(9);
    for (const int subTask : {9, 10, 11}) WriteSubTask(subTask);
    for (int slot = targetSlot; slot <= subTaskSlots; ++slot) ShowAsOpen(slot);
    CompleteSoonIf(findCD, "Task9Complete");
    CompleteSoonIf(insertCD, "Task10Complete");
    CompleteSoonIf(enteredCorrectPassword, "Task11Complete");
    Markers::instance->MarkerTarget3();
}

void Tasks::TargetTask12() {
    AnnounceTarget(12);
    CompleteSoonIf(insertCD, "Task15Complete");
}

// Sub-task 16 opens its own slot, so target 13 has no `shownSlots`. `TargetTask15` does the same
// with 21.
void Tasks::TargetTask14() {
    AnnounceTarget(14);
    Task16();
}

void Tasks::TargetTask15() {
    AnnounceTarget(15);
    Task21();
}

// For target 4, slot 0 is closed by 1.5 s. At 2.5 s the panels of slots 0 and 1 open and
// `TargetTask5Message` writes the texts of target 5 and sub-task 5.
void Tasks::CompleteTarget(int number) {
    const Target& target = TargetOf(number);
    const Pattern& pattern = target.pattern;
    targetTaskNumber = number;
    if (pattern.showDone == 0) return;

    Make(Move::hidePanel, targetSlot);
    MakeLater(Move::showDonePanel, targetSlot, pattern.showDone);
    // Starts at the target's own slot, so `hiddenSlots` of 0 still hides that one, and 3 hides all
    // four.
    for (int slot = targetSlot; slot <= target.hiddenSlots; ++slot) {
        MakeLater(Move::hidePanel, slot, pattern.hide);
        MakeLater(Move::hideText, slot, pattern.hide);
    }
    if (target.next.empty()) return;

    const auto show = [&](Move move) {
        if (!pattern.showsNext) return;
        for (int slot = targetSlot; slot <= target.shownSlots; ++slot) MakeLater(move, slot, pattern.next);
    };
    // These calls are due at the same moment. They are asked for in this order so that the text
    // can be written before its clip starts.
    show(Move::showOpenPanel);
    CallLater(target.next, pattern.next);
    show(Move::showText);
}

void Tasks::TargetTask2Complete() {
    CompleteTarget(2);
    Markers::instance->MarkerTarget5();
}

void Tasks::TargetTask4Complete() {
    CompleteTarget(4);
    Markers::instance->MarkerTarget7();
    // The object may be gone by now, and then the side marker is not wanted.
    if (gameObjects[0]) Markers::instance->additionalMarker1Target1();
}

void Tasks::TargetTask5Complete() {
    CompleteTarget(5);
    Markers::instance->MarkerTarget8();
}

void Tasks::TargetTask8Complete() {
    // The values that sub-tasks 7 and 8 record, set here too so that both stand at 2 even if
    // neither was ticked.
    task2Number = task3Number = 2;
    CompleteTarget(8);
}

void Tasks::TargetTask10Complete() {
    CompleteTarget(10);
    Markers::instance->DisableMarker();
}

// Target 14 goes on, so its slot and `targetTaskNumber` are left alone. The three sub-tasks' slots
// are cleared at 1.5 s, and sub-task 19 follows at 2.5 s.
void Tasks::TargetTask14Part1Complete() {
    for (const Move move : {Move::hidePanel, Move::hideText}) {
        for (int slot = 1; slot <= subTaskSlots; ++slot) MakeLater(move, slot, fullCycle.hide);
    }
    CallLater("Task19", fullCycle.next);
}

}  // namespace game
