/*
 * Shows the sub-tasks and ticks them off, with a table that gives each its slot, text and record.
 * `Tick` closes one whose text is already up. From 12 on, one may be done before it is announced,
 * so `ShowAndTick` first announces it and then has the same completion called again. Three
 * completions also move the marker or end a target.
 */
#include <algorithm>

#include <fmt/format.h>

#include "game/level/Markers.h"
#include "game/level/Tasks/Tasks.h"

namespace game {
namespace {

constexpr float tickSeconds = 0.5F;
constexpr float afterTouchpadSeconds = 1.5F;
constexpr int firstAnnounced = 12;

/// The entries of `actionsState`, which are also the targets of the marker.
constexpr int openBox = 1;
constexpr int takeCrowbar = 2;
constexpr int findKey = 3;
constexpr int openDoor = 4;

// `progress` is a fixed value, not a step to add. Slot 1 goes from 2 to 4 between sub-tasks 2 and
// 5, as 3 is recorded by `Tutorial3Complete`.
struct SubTask {
    int number;
    int slot;
    int progress;  ///< What the slot's record becomes when it is done.
    Phrase text = {};
    float russianSize = 0;
    float englishSize = 0;
};

constexpr auto subTasks = std::to_array<SubTask>({
    {1, 1, 1, {"Взять бутылку с водой", "Take a bottle of water"}},
    {2, 1, 2, {"Взять лом", "Take a crowbar"}},
    {3, 2, 1, {"Открыть синий ящик", "Open blue box"}},
    {4, 3, 1, {"Найти ключ", "Find the key"}},
    {5, 1, 4, {"Найти батарейку", "Find a battery"}},
    {6, 1, 5, {"Найти бензин", "Find gasoline"}},
    {7, 2, 2},
    {8, 3, 2},
    {9, 1, 6, {"Найти диск с паролем", "Find a disk with password"}},
    {10, 2, 3, {"Вставить диск в ноут.", "Insert disc into laptop"}},
    {11, 3, 3, {"Ввести пароль", "Enter password"}},
    {12, 1, 7, {"Найти электрический щиток", "Find electrical box"}},
    {13, 2, 4, {"Вст. предохранитель в щиток", "Insert fuse into electrical box"}},
    {14, 3, 5, {"Испол. сенсорную панель", "Use touchpad"}},
    {15, 1, 8, {"Вставить диск с паролем", "Insert CD with password"}},
    {16, 1, 9, {"Установить радиоактивную колбу", "Set up a radioactive flask"}, 35},
    {17, 2, 5, {"Установить колбу с растением", "Set up a flask with plant"}, 40},
    {18, 3, 6, {"Положить пациента на кровать", "Put the patient on the bed"}, 40},
    {19, 1, 10, {"Установить источник электричества", "Set up a source of electricity"}, 35},
    {20, 2, 6, {"Установить флэш-карту с программой", "Insert a flash card with the program"}, 33, 35},
    {21, 1, 11, {"Забрать пациентку", "Pick up a patient"}, 42, 42},
});

// The number has to be in the table, 1 to 21, because the result is dereferenced without a check.
const SubTask& SubTaskOf(int number) { return *std::ranges::find(subTasks, number, &SubTask::number); }

}  // namespace

void Tasks::WriteSubTask(int number) {
    const SubTask& task = SubTaskOf(number);
    Write(task.slot, task.text, task.russianSize, task.englishSize);
}

void Tasks::AnnounceSubTask(int number) {
    const int slot = SubTaskOf(number).slot;
    ProgressOf(slot).announced = true;
    WriteSubTask(number);
    ShowAsOpen(slot);
}

// The record changes at once, while the done panel follows half a second after the open one starts
// to hide. The text stays up.
void Tasks::Tick(int number) {
    const SubTask& task = SubTaskOf(number);
    const Progress progress = ProgressOf(task.slot);
    progress.number = task.progress;
    if (number >= firstAnnounced) progress.announced = false;
    Make(Move::hidePanel, task.slot);
    MakeLater(Move::showDonePanel, task.slot, tickSeconds);
}

// If 13 comes unannounced, slot 2 records 4 and shows the text, and `Task13Complete` is called
// again after 0.5 s. By then `announced` is set, so that call goes to `Tick`, which clears it.
void Tasks::ShowAndTick(int number) {
    const SubTask& task = SubTaskOf(number);
    const Progress progress = ProgressOf(task.slot);
    if (progress.announced) return Tick(number);
    progress.number = task.progress;
    AnnounceSubTask(number);
    CallLater(fmt::format("Task{}Complete", number), tickSeconds);
}

void Tasks::Task2Complete() {
    Tick(2);
    actionsState[takeCrowbar] = true;
    MarkFirstUndone({openBox, findKey, openDoor});
}

void Tasks::Task4Complete() {
    Tick(4);
    actionsState[findKey] = true;
    MarkFirstUndone({openBox, openDoor});
}

// The last step of target 11 also ends the target. The 1.5 s leave time for the tick, which needs
// 0.5 s, before the slots are hidden.
void Tasks::Task14Complete() {
    Tick(14);
    CallLater("TargetTask11Complete", afterTouchpadSeconds);
}

// The order of the list is the priority. If all are done, the marker stays where it is.
void Tasks::MarkFirstUndone(std::initializer_list<int> actions) const {
    for (const int action : actions) {
        if (!actionsState[action]) return Markers::instance->MarkerTarget(action);
    }
}

}  // namespace game
