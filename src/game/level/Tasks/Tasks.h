#pragma once

#include "game/UI/Phrase.h"
#include "game/level/Tasks/TasksFields.h"

namespace game {

/// The story's chain of fifteen targets and their sub-tasks, and the tutorials along it (docs/objectives.md).
/// It shows what the scene reports, in whatever order that comes, and stores nothing.
class Tasks final : public Component, public TaskPanels, public TutorialOverlays, public TaskFindings {
public:
    static inline Ref<Tasks> instance;  ///< The last one created.
    static void Describe(Type<Tasks>& type);

    // TasksTargets.cpp

    void TargetTask5Message();
    void TargetTask6Message() { AnnounceTarget(6); }
    void TargetTask8();
    void TargetTask9();

    void TargetTask2Complete();
    void TargetTask3Complete() { CompleteTarget(3); }
    void TargetTask4Complete();
    void TargetTask5Complete();
    void TargetTask6Complete() { CompleteTarget(6); }
    void TargetTask7Complete() { CompleteTarget(7); }
    void TargetTask8Complete();
    void TargetTask9Complete() { CompleteTarget(9); }
    void TargetTask10Complete();
    void TargetTask11Complete() { CompleteTarget(11); }
    void TargetTask12Complete() { CompleteTarget(12); }
    void TargetTask13Complete() { CompleteTarget(13); }
    void TargetTask14Complete() { CompleteTarget(14); }
    void TargetTask15Complete() { CompleteTarget(15); }
    void TargetTask14Part1Complete();

    // TasksSubTasks.cpp

    void Task12() { AnnounceSubTask(12); }
    void Task13() { AnnounceSubTask(13); }
    void Task14() { AnnounceSubTask(14); }
    void Task15() { AnnounceSubTask(15); }
    void Task16() { AnnounceSubTask(16); }
    void Task17() { AnnounceSubTask(17); }
    void Task18() { AnnounceSubTask(18); }
    void Task19() { AnnounceSubTask(19); }
    void Task20() { AnnounceSubTask(20); }
    void Task21() { AnnounceSubTask(21); }

    void Task1Complete();
    void Task2Complete();
    void Task3Complete() { Tick(3); }
    void Task4Complete();
    void Task5Complete() { Tick(5); }
    void Task6Complete() { Tick(6); }
    void Task7Complete() { Tick(7); }
    void Task8Complete() { Tick(8); }
    void Task9Complete() { Tick(9); }
    void Task10Complete() { Tick(10); }
    void Task11Complete() { Tick(11); }
    void Task12Complete() { ShowAndTick(12); }
    void Task13Complete() { ShowAndTick(13); }
    void Task14Complete();
    void Task15Complete() { ShowAndTick(15); }
    void Task16Complete() { ShowAndTick(16); }
    void Task17Complete() { ShowAndTick(17); }
    void Task18Complete() { ShowAndTick(18); }
    void Task19Complete() { ShowAndTick(19); }
    void Task20Complete() { ShowAndTick(20); }
    void Task21Complete() { Tick(21); }

    // TasksTutorials.cpp

    void TargetTask1Complete();
    void Tutorial2Message();
    void Tutorial3Complete();
    void Tutorial3_2Message();
    void Tutorial4Message();
    void Tutorial5Message();
    void Tutorial6Message();
    void Tutorial7Message();
    void OpenInventory();
    void CloseInventory();

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    // Tasks.cpp: slot 0 is the target's, and 1 to 3 are the sub-tasks'.

    template <int slot>
    static void DescribeSlot(Type<Tasks>& type);
    template <int slot, Move move>
    void MoveSlot() {
        Make(move, slot);
    }
    void Make(Move move, int slot);
    void MakeLater(Move move, int slot, float seconds);
    void ShowAsOpen(int slot);
    /// A font size of 0 leaves the label's.
    void Write(int slot, const Phrase& text, float russianSize = 0, float englishSize = 0);

    void SetStartTasks();
    void TargetTask2Message();
    void TargetTask3Message() { AnnounceTarget(3); }
    void TargetTask4Message() { AnnounceTarget(4); }
    void TargetTask12();
    void TargetTask13() { AnnounceTarget(13); }
    void TargetTask14();
    void TargetTask15();
    void AnnounceTarget(int number);
    void CompleteTarget(int number);
    void CompleteSoonIf(bool done, std::string_view completion);

    void WriteSubTask(int number);
    void AnnounceSubTask(int number);
    void Tick(int number);
    /// A sub-task that is done before it was announced is shown for a moment first.
    void ShowAndTick(int number);
    void MarkFirstUndone(std::initializer_list<int> actions) const;

    void PlayerMoveStop();
    void Tutorial1Message();
    void Tutorial3Message();
    bool TeachesDrinking() const { return task1Number == 1 && targetTaskNumber == 0; }
    void PointAtBackpack();
    void ShowHand(const std::string& clip) const;
    void Teach(const Phrase& text);

    int levelNumber = 0;       ///< 1 to 5 choose the first target; any other shows none.
    int targetTaskNumber = 0;  ///< The last completed.
    int tutorialNumber = 0;    ///< 1 after tutorials 3 and 5; 2 once 3 is closed, and after 6; 3 after 7.

    List<Ref<SceneObject>> gameObjects;  ///< 0 gets a side marker, if it is still there after target 4.
    List<Ref<InteractableObject>> interactable;  ///< The blue box and the door.
    List<Ref<SceneObject>> outline;
    List<bool> actionsState;  ///< Done, by marker target: 1 the box, 2 the crowbar, 3 the key, 4 the door.
};

}  // namespace game
