/*
 * Connects `Tasks` to the scene and moves the four slots of the HUD. `Make` changes a slot at
 * once, while `MakeLater` hands `CallLater` a name, and the operation registered under it leads
 * back to `Make`. `NameOf` supplies that name both for registering and for asking, so the two stay
 * the same. Texts go through `Write`, which fits the font size to the language. The first is due
 * shortly after the start, when `SetStartTasks` is called by name too.
 */
#include "game/level/Tasks/Tasks.h"

#include "engine/assets/Assets.h"
#include "game/UI/Settings/Settings.h"

namespace game {
namespace {

constexpr float firstTargetSeconds = 0.5F;

/// The names under which delayed calls and clips reach each `Move` of each slot.
constexpr std::array<std::array<std::string_view, 5>, 4> moveNames{{
    {"TargetTaskPanelInvisible", "TargetTaskCompletePanelVisible", "TargetTaskNotCompletePanelVisible",
     "TargetTaskTextInvisible", "TargetTaskTextVisible"},
    {"Task1PanelInvisible", "Task1CompletePanelVisible", "Task1NotCompletePanelVisible", "Task1TextInvisible",
     "Task1TextVisible"},
    {"Task2PanelInvisible", "Task2CompletePanelVisible", "Task2NotCompletePanelVisible", "Task2TextInvisible",
     "Task2TextVisible"},
    {"Task3PanelInvisible", "Task3CompletePanelVisible", "Task3NotCompletePanelVisible", "Task3TextInvisible",
     "Task3TextVisible"},
}};

// The row is the slot and the column is the move's place in `Move`, so the table has to keep the
// order of that enum. For example, `hideText` is 3, which with slot 2 gives `Task2TextInvisible`.
// A slot or move outside the table makes `at` throw.
std::string_view NameOf(TaskPanels::Move move, int slot) {
    return moveNames.at(static_cast<std::size_t>(slot)).at(static_cast<std::size_t>(move));
}

}  // namespace

// The result holds references to this object's fields, so it must not outlive the object. A number
// other than 1 to 3 gives the target's slot.
TaskPanels::Slot TaskPanels::SlotAt(int slot) const {
    if (slot == 1) return {task1PanelImage, task1Text, task1PanelAnimation, task1TextAnimation};
    if (slot == 2) return {task2PanelImage, task2Text, task2PanelAnimation, task2TextAnimation};
    if (slot == 3) return {task3PanelImage, task3Text, task3PanelAnimation, task3TextAnimation};
    return {targetTaskPanelImage, targetTaskText, targetTaskPanelAnimation, targetTaskTextAnimation};
}

// Hands out references, so what a caller assigns lands in the fields themselves, even through a
// `const Progress`. The target has no record: 0 would give slot 3's, so callers pass a sub-task's
// slot.
TaskPanels::Progress TaskPanels::ProgressOf(int slot) {
    if (slot == 1) return {task1Number, task1ActivateState};
    if (slot == 2) return {task2Number, task2ActivateState};
    return {task3Number, task3ActivateState};
}

// Slot and move are template arguments because a registered operation is called with none, so each
// pair needs a member function of its own.
template <int slot>
void Tasks::DescribeSlot(Type<Tasks>& type) {
    using enum Move;
    type.Operation<&Tasks::MoveSlot<slot, hidePanel>>(NameOf(hidePanel, slot));
    type.Operation<&Tasks::MoveSlot<slot, showDonePanel>>(NameOf(showDonePanel, slot));
    type.Operation<&Tasks::MoveSlot<slot, showOpenPanel>>(NameOf(showOpenPanel, slot));
    type.Operation<&Tasks::MoveSlot<slot, hideText>>(NameOf(hideText, slot));
    type.Operation<&Tasks::MoveSlot<slot, showText>>(NameOf(showText, slot));
}

// A name given to `CallLater` has to be registered here, be it a literal, one from the `next`
// column of the targets, or one put together from a number.
void Tasks::Describe(Type<Tasks>& type) {
    type.FIELD(levelNumber).FIELD(targetTaskNumber).FIELD(task1Number).FIELD(task2Number).FIELD(task3Number);
    type.FIELD(task1ActivateState).FIELD(task2ActivateState).FIELD(task3ActivateState);
    type.FIELD(targetTaskPanelImage).FIELD(task1PanelImage).FIELD(task2PanelImage).FIELD(task3PanelImage);
    type.FIELD(taskNotCompleteSprite).FIELD(taskCompleteSprite);
    type.FIELD(targetTaskText).FIELD(task1Text).FIELD(task2Text).FIELD(task3Text);
    type.FIELD(targetTaskPanelAnimation).FIELD(task1PanelAnimation);
    type.FIELD(task2PanelAnimation).FIELD(task3PanelAnimation);
    type.FIELD(targetTaskTextAnimation).FIELD(task1TextAnimation);
    type.FIELD(task2TextAnimation).FIELD(task3TextAnimation);

    type.FIELD(tutorialMessagePanel1).FIELD(tutorialMessageText1RectTransform).FIELD(tutorialMessageText1);
    type.FIELD(tutorialMessagePanel2).FIELD(tutorialMessageText2).FIELD(OKButton);
    type.FIELD(tutorialNumber).FIELD(tutorialPanel1_1).FIELD(tutorialPanel1_2);
    type.FIELD(tutorialPanel2).FIELD(hintButton).FIELD(backpackButton1Image);
    type.FIELD(backpackButton1).FIELD(backpackButton1LightAnimation).FIELD(revolverButton1);
    type.FIELD(handImage2).FIELD(handImage3).FIELD(snooplianCapsuleCollider);
    type.FIELD(snooplianBodyLight).FIELD(foresterHouseTrigger3).FIELD(enemies);

    type.FIELD(gameObjects).FIELD(interactable).FIELD(outline).FIELD(actionsState);
    type.FIELD(amountBattery).FIELD(radioON).FIELD(findCanister).FIELD(findWire);
    type.FIELD(findScrewdriver).FIELD(findCD).FIELD(insertCD).FIELD(enteredCorrectPassword);
    type.FIELD(insertColbaNuclear).FIELD(insertColbaCactus).FIELD(putPatientZombieFemale);
    type.FIELD(insertColbaElectro).FIELD(insertKeycard).FIELD(hangPatientFemale);

    DescribeSlot<0>(type);
    DescribeSlot<1>(type);
    DescribeSlot<2>(type);
    DescribeSlot<3>(type);
    type.OPERATION(SetStartTasks).OPERATION(TargetTask2Message).OPERATION(TargetTask3Message);
    type.OPERATION(TargetTask4Message).OPERATION(TargetTask5Message).OPERATION(TargetTask6Message);
    type.OPERATION(TargetTask8).OPERATION(TargetTask9).OPERATION(TargetTask12);
    type.OPERATION(TargetTask13).OPERATION(TargetTask14).OPERATION(TargetTask15);
    type.OPERATION(TargetTask1Complete).OPERATION(TargetTask2Complete).OPERATION(TargetTask3Complete);
    type.OPERATION(TargetTask4Complete).OPERATION(TargetTask5Complete).OPERATION(TargetTask6Complete);
    type.OPERATION(TargetTask7Complete).OPERATION(TargetTask8Complete).OPERATION(TargetTask9Complete);
    type.OPERATION(TargetTask10Complete).OPERATION(TargetTask11Complete).OPERATION(TargetTask12Complete);
    type.OPERATION(TargetTask13Complete).OPERATION(TargetTask14Complete).OPERATION(TargetTask15Complete);
    type.OPERATION(TargetTask14Part1Complete);
    type.OPERATION(Task12).OPERATION(Task13).OPERATION(Task14).OPERATION(Task15).OPERATION(Task16);
    type.OPERATION(Task17).OPERATION(Task18).OPERATION(Task19).OPERATION(Task20).OPERATION(Task21);
    // `ShowAndTick` builds some of these names from the number, such as `Task13Complete` from 13,
    // so they have to keep this form.
    type.OPERATION(Task1Complete).OPERATION(Task2Complete).OPERATION(Task3Complete);
    type.OPERATION(Task4Complete).OPERATION(Task5Complete).OPERATION(Task6Complete);
    type.OPERATION(Task7Complete).OPERATION(Task8Complete).OPERATION(Task9Complete);
    type.OPERATION(Task10Complete).OPERATION(Task11Complete).OPERATION(Task12Complete);
    type.OPERATION(Task13Complete).OPERATION(Task14Complete).OPERATION(Task15Complete);
    type.OPERATION(Task16Complete).OPERATION(Task17Complete).OPERATION(Task18Complete);
    type.OPERATION(Task19Complete).OPERATION(Task20Complete).OPERATION(Task21Complete);

    type.OPERATION(PlayerMoveStop).OPERATION(Tutorial1Message).OPERATION(Tutorial2Message);
    type.OPERATION(Tutorial3Message).OPERATION(Tutorial3Complete).OPERATION(Tutorial3_2Message);
    type.OPERATION(Tutorial4Message).OPERATION(Tutorial5Message).OPERATION(Tutorial6Message);
    type.OPERATION(Tutorial7Message).OPERATION(OpenInventory).OPERATION(CloseInventory);
}

void Tasks::OnStart() { CallLater("SetStartTasks", firstTargetSeconds); }

// Starts one clip, on the panel or on the text, so a whole slot takes two moves to show or hide.
// The done and the open panel share a clip and differ only in the sprite.
void Tasks::Make(Move move, int slot) {
    const Slot parts = SlotAt(slot);
    switch (move) {
        case Move::hidePanel: return parts.panelAnimation->Play("Task Panel Invisible (Obsolete)");
        case Move::hideText: return parts.textAnimation->Play("Task Text Invisible");
        case Move::showText: return parts.textAnimation->Play("Task Text Visible");
        case Move::showDonePanel:
        case Move::showOpenPanel:
            // The sprite changes at the moment the panel is shown, so callers that turn an open
            // panel into a done one hide it first and delay this move.
            parts.panel->sprite = move == Move::showDonePanel ? taskCompleteSprite : taskNotCompleteSprite;
            return parts.panelAnimation->Play("Task Panel Visible (Obsolete)");
    }
}

void Tasks::MakeLater(Move move, int slot, float seconds) { CallLater(NameOf(move, slot), seconds); }

void Tasks::ShowAsOpen(int slot) {
    Make(Move::showOpenPanel, slot);
    Make(Move::showText, slot);
}

// Equal sizes hold for every language: 42 and 42 give 42 everywhere. Unequal ones hold only for
// Russian and English: with 33 and 35 a third language keeps the label's size, and with 35 and 0
// only Russian gets a new one. A size once set stays until a later text brings its own.
void Tasks::Write(int slot, const Phrase& text, float russianSize, float englishSize) {
    Label& label = *SlotAt(slot).text;
    const int language = Settings::instance->languageNumber;
    const bool sized = russianSize == englishSize || language == russianNumber || language == englishNumber;
    const float size = language == russianNumber ? russianSize : englishSize;
    if (sized && size > 0) label.fontSize = size;
    text.ShowOn(label);
}

}  // namespace game
