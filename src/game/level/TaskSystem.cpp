/*
 * Tracks which main task is current and shows it with its additional tasks, one panel slot for
 * each. The completion flags in `mainTasks` hold the progress, and completing the current task
 * moves on to the first one still open. The completed sprite appears at once, and a routine brings
 * in the next task's texts and slots after a short wait. Completing something of another task only
 * sets its flag, which the panel shows when that task's turn comes.
 */
#include "game/level/TaskSystem.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "game/UI/Phrase.h"
#include "game/core/Functions.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr float firstTextSeconds = 0.5F;
// How long a completed sprite stays in view before the panel is refreshed.
constexpr float refreshSeconds = 1.0F;

// A slot is the label's parent object, so each label needs a parent, and hiding the slot hides the
// label with it.
SceneObject& SlotOf(const Label& text) { return *Ref(text.Object().Parent()); }

}  // namespace

void TaskSystem::MainTasks::Describe(Type<MainTasks>& type) {
    type.FIELD(mainTaskRU).FIELD(mainTaskEN).FIELD(mainTaskCompleted);
    type.FIELD(additionalTasksRU).FIELD(additionalTasksEN).FIELD(additionalTasksCompleted);
}

void TaskSystem::Describe(Type<TaskSystem>& type) {
    type.FIELD(currentMainTaskNumber).FIELD(mainTasks).FIELD(mainTaskText);
    type.FIELD(additionaltask1Text).FIELD(additionaltask2Text).FIELD(additionaltask3Text);
    type.FIELD(mainTaskPanelImage).FIELD(additionalTask1PanelImage).FIELD(additionalTask2PanelImage);
    type.FIELD(additionalTask3PanelImage).FIELD(taskCompletedSprite).FIELD(taskNotCompletedSprite);
    type.OPERATION(UpdateTasksText).OPERATION(MainTaskCompleted).OPERATION(AdditionalTaskCompleted);
    type.OPERATION(AdditionalTaskNotCompletedPlay);
}

void TaskSystem::Validate() const {
    for (const MainTasks& task : mainTasks) {
        // The list of flags decides how many slots a task uses. `UpdateTasksText` relies on this
        // check when it indexes both text lists without testing their length; surplus texts do no
        // harm.
        const int shown = std::min(task.additionalTasksCompleted.Count(), slotCount);
        if (task.additionalTasksRU.Count() < shown || task.additionalTasksEN.Count() < shown)
            throw Fault("\"{}\" needs {} additional texts in each language", task.mainTaskEN, shown);
    }
}

void TaskSystem::OnStart() {
    // The method is named by a string, so renaming it means changing this too.
    CallLater("UpdateTasksText", firstTextSeconds);
    // On this level the first task counts as done on arrival. The current number changes
    // immediately, so the delayed first text already belongs to the task that follows.
    if (Functions::instance->currentLevelName == levels::drosk5) MainTaskCompleted(0);
}

void TaskSystem::UpdateTasksText() {
    if (mainTasks.empty()) return;
    const MainTasks& task = mainTasks[currentMainTaskNumber];
    Phrase{task.mainTaskRU, task.mainTaskEN}.ShowOn(*mainTaskText);
    for (int slot = 0; slot < std::min(task.additionalTasksCompleted.Count(), slotCount); ++slot)
        Phrase{task.additionalTasksRU[slot], task.additionalTasksEN[slot]}.ShowOn(SlotText(slot));
    // Always the Russian text, so the reported task does not vary with the player's language.
    AnalyticsEvents::instance->targetTask = task.mainTaskRU;
}

void TaskSystem::MainTaskCompleted(int completedMainTaskNumber) {
    mainTasks[completedMainTaskNumber].mainTaskCompleted = true;
    if (completedMainTaskNumber != currentMainTaskNumber) return;

    mainTaskPanelImage->sprite = taskCompletedSprite;
    // Searches from the beginning, not from the current task: with the flags true, false, true the
    // result is task 1. Tasks finished ahead of their turn are passed over.
    const auto open = std::ranges::find(mainTasks, false, &MainTasks::mainTaskCompleted);
    // When every task is done, the last text and its completed sprite stay on the panel.
    if (open == mainTasks.end()) return;
    // Set before the routine waits, so calls made during the wait are already compared with the
    // new task.
    currentMainTaskNumber = static_cast<int>(open - mainTasks.begin());
    MainTaskNotCompletedPlay();
}

Routine TaskSystem::MainTaskNotCompletedPlay() {
    co_await Seconds{refreshSeconds};
    UpdateTasksText();
    mainTaskPanelImage->sprite = taskNotCompletedSprite;
    // Read after the wait, so additional tasks completed meanwhile appear as done.
    const List<bool>& completed = mainTasks[currentMainTaskNumber].additionalTasksCompleted;
    for (int slot = 0; slot < slotCount; ++slot) {
        // Slots beyond the new task's list are hidden, since the previous task may have used more.
        slot < completed.Count() ? ShowSlot(slot, completed[slot]) : SlotOf(SlotText(slot)).SetActive(false);
    }
}

void TaskSystem::AdditionalTaskCompleted(int mainTaskNumber, int completedAdditionalTaskNumber) {
    List<bool>& completed = mainTasks[mainTaskNumber].additionalTasksCompleted;
    completed[completedAdditionalTaskNumber] = true;
    if (mainTaskNumber != currentMainTaskNumber) return;

    ShowSlot(completedAdditionalTaskNumber, true);
    // This is only logged; the main task still needs its own `MainTaskCompleted`.
    if (std::ranges::all_of(completed, std::identity())) Log("All additional tasks completed!");
}

// Changes only the sprite, for whichever task is current when the wait ends; the completion flag
// stays as it is.
Routine TaskSystem::AdditionalTaskNotCompletedPlay(int notCompletedAdditionalTaskNumber) {
    co_await Seconds{refreshSeconds};
    ShowSlot(notCompletedAdditionalTaskNumber, false);
}

Label& TaskSystem::SlotText(int slot) const {
    // Any number other than 0 and 1 yields the third label, so callers must check the range first.
    return *(slot == 0 ? additionaltask1Text : slot == 1 ? additionaltask2Text : additionaltask3Text);
}

void TaskSystem::ShowSlot(int slot, bool completed) const {
    // Protects the array index below: a completed task beyond the last slot keeps its flag but has
    // no panel to change.
    if (slot < 0 || slot >= slotCount) return;
    // Must follow the same order as the labels in `SlotText`, or a sprite would change in another
    // task's slot.
    const std::array panels{additionalTask1PanelImage, additionalTask2PanelImage, additionalTask3PanelImage};
    panels[static_cast<std::size_t>(slot)]->sprite = completed ? taskCompletedSprite : taskNotCompletedSprite;
    SlotOf(SlotText(slot)).SetActive(true);
}

}  // namespace game
