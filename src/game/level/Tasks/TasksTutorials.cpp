/*
 * Teaches the player through overlays, halting movement while a text is up. Two lessons lead
 * through the backpack, and `OpenInventory` and `CloseInventory` carry them on. Drinking is
 * recognised by the task numbers and repeats until target 1 is complete. The hint is recognised by
 * `tutorialNumber`, which the tutorials set and those two methods read.
 */
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/Tasks/Tasks.h"

namespace game {
namespace {

constexpr Phrase openBackpack{"Откройте инвентарь", "Open inventory"};
constexpr Phrase drink{"Выберите воду и выпейте её", "Choose water and drink it"};
constexpr Phrase strike{"Чтобы ударить врага ломом, наведите на него прицел и дождитесь атаки",
                        "To hit an enemy with a crowbar, aim at him and wait for the attack"};
constexpr Phrase changeWeapon{"Смените оружие", "Change weapons"};
constexpr Phrase shoot{
    "Оружие стреляет в автоматическом режиме. Наведите прицел на врага и дождитесь выстрела",
    "The weapon fires automatically. Aim at the enemy and wait for the shot"};
constexpr Phrase customize{
    "Отлично! Если вы хотите стрелять по нажатию кнопки, то в (пауза -> настройки) можно настроить "
    "управление под себя, а так же изменить графику",
    "Fine! If you want to shoot at the touch of a button, then in (pause -> settings) you can customize the "
    "controls for yourself, as well as change the graphics"};
constexpr Phrase findHint{"Чтобы воспользоваться подсказкой войдите в инвентарь",
                          "To use the hint enter inventory"};
constexpr Phrase useHint{"Кнопка подсказки поможет вам найти предмет",
                         "Hint button will help you find the item"};
constexpr Phrase changeQuickly{
    "Чтобы быстро сменить оружие одного типа, нажмите на кнопку выбранного оружия ещё раз",
    "To quickly change weapons of the same type, press the button of the selected weapon again"};

// Nothing here sets the label back, so a size also holds for the tutorials after it.
constexpr float shootFontSize = 40;
constexpr float customizeFontSize = 30;

/// Of the first box.
struct Layout {
    Vec2 box;
    Vec2 label;
    // The label's local y, not its size, which is `label`.
    float labelHeight;
    // False where the tutorial ends with the act it asks for, changing the weapon or opening the
    // backpack.
    bool hasOK;

    void Apply(const TutorialOverlays& overlays) const {
        overlays.tutorialMessagePanel1->Get<Rect>().size = box;
        overlays.tutorialMessageText1RectTransform->size = label;
        SceneObject& text = overlays.tutorialMessageText1RectTransform->Object();
        text.SetLocalPosition({text.LocalPosition().x, labelHeight, text.LocalPosition().z});
        overlays.OKButton->SetActive(hasOK);
    }
};

const Layout attackLayout{{600, 350}, {550, 200}, 50, true};
const Layout changeLayout{{400, 100}, {400, 100}, 0, false};
const Layout hintLayout{{500, 200}, {450, 200}, 0, false};
const Layout quickChangeLayout{{550, 300}, {500, 200}, 30, true};

// The values of `tutorialNumber`.
constexpr int awaitsBackpack = 1;
constexpr int awaitsClosing = 2;
constexpr int awaitsOK = 3;

/// Here the zombies wake whenever the backpack closes.
constexpr int wakingLevel = 2;
/// What the first slot's record becomes once the weapon is changed.
constexpr int weaponChanged = 3;

}  // namespace

// Only halts: no tutorial here calls `MoveState(true)`.
void Tasks::PlayerMoveStop() { PlayerController::instance->MoveState(false); }

// The box, its layout and the font size are left to the caller.
void Tasks::Teach(const Phrase& text) {
    PlayerMoveStop();
    text.ShowOn(*tutorialMessageText1);
    tutorialPanel1_1->SetActive(true);
}

void Tasks::ShowHand(const std::string& clip) const {
    handImage2->SetActive(true);
    handImage2->Get<ClipPlayer>().Play(clip);
}

void Tasks::PointAtBackpack() {
    tutorialMessagePanel1->SetActive(true);
    ShowHand("Hand Move 2");
    backpackButton1LightAnimation->Play("Backpack Button Light");
}

// Does not go through `Tick`, so the slot is not shown as done. The 1 recorded here, with no
// target completed yet, makes `TeachesDrinking` true.
void Tasks::Task1Complete() {
    task1Number = 1;
    Tutorial1Message();
    tutorialPanel1_1->SetActive(true);
    tutorialPanel1_2->SetActive(true);
    PointAtBackpack();
}

// Writes both texts at once, so that the second is in place when the backpack opens.
void Tasks::Tutorial1Message() {
    PlayerMoveStop();
    openBackpack.ShowOn(*tutorialMessageText1);
    drink.ShowOn(*tutorialMessageText2);
}

// Recording 1 makes `TeachesDrinking` false, so opening or closing the backpack no longer brings
// back the hand. No next target is called from here.
void Tasks::TargetTask1Complete() {
    targetTaskNumber = 1;
    for (const auto& panel :
         {tutorialPanel1_1, tutorialPanel1_2, tutorialMessagePanel1, tutorialMessagePanel2})
        panel->SetActive(false);
    backpackButton1LightAnimation->Stop();
    // Set outright, so that the colour does not depend on where the clip was stopped.
    backpackButton1Image->color = Color(1);
}

void Tasks::Tutorial2Message() {
    Teach(strike);
    tutorialMessagePanel1->SetActive(true);
    attackLayout.Apply(*this);
}

void Tasks::Tutorial3Message() {
    tutorialNumber = awaitsBackpack;
    Teach(changeWeapon);
    tutorialMessagePanel1->SetActive(true);
    changeLayout.Apply(*this);
    revolverButton1->SetActive(true);
    // Opening the backpack now would start tutorial 6, because `OpenInventory` finds
    // `awaitsBackpack`. Only the weapon's button is offered until `Tutorial3Complete` has moved
    // the number on.
    backpackButton1->SetEnabled(false);
    ShowHand("Hand Move 5");
}

// Takes down what `Tutorial3Message` put up and unlocks the backpack. The number skips to
// `awaitsClosing`, so the next opening does not show the hint.
void Tasks::Tutorial3Complete() {
    task1Number = weaponChanged;
    tutorialNumber = awaitsClosing;
    for (const auto& each : {tutorialPanel1_1, tutorialMessagePanel1, revolverButton1})
        each->SetActive(false);
    backpackButton1->SetEnabled(true);
    handImage2->SetActive(false);
}

void Tasks::Tutorial3_2Message() {
    snooplianCapsuleCollider->SetEnabled(true);
    snooplianBodyLight->SetActive(true);
    tutorialMessageText1->fontSize = shootFontSize;
    Teach(shoot);
    tutorialMessagePanel1->SetActive(true);
    attackLayout.Apply(*this);
}

// Applies no layout, so the box keeps the size it was last given.
void Tasks::Tutorial4Message() {
    foresterHouseTrigger3->SetActive(false);
    tutorialMessageText1->fontSize = customizeFontSize;
    Teach(customize);
}

// The player's next opening of the backpack leads on to `Tutorial6Message`. The enemies stay
// inactive meanwhile; on level 2, closing the backpack wakes them.
void Tasks::Tutorial5Message() {
    tutorialNumber = awaitsBackpack;
    enemies->EnemiesActiveState(false);
    Teach(findHint);
    backpackButton1LightAnimation->Play("Backpack Button Light");
    hintLayout.Apply(*this);
}

void Tasks::Tutorial6Message() {
    // Moves on from `awaitsBackpack`, so opening the backpack again does not repeat this tutorial.
    tutorialNumber = awaitsClosing;
    tutorialPanel1_1->SetActive(false);
    tutorialPanel2->SetActive(true);
    hintButton->SetActive(true);
    useHint.ShowOn(*tutorialMessageText2);
}

// With `awaitsOK`, neither opening nor closing the backpack acts on the tutorial, and its button
// is disabled as well.
void Tasks::Tutorial7Message() {
    tutorialNumber = awaitsOK;
    enemies->EnemiesActiveState(false);
    Teach(changeQuickly);
    quickChangeLayout.Apply(*this);
    backpackButton1->SetEnabled(false);
}

// The hand moves from the HUD into the backpack while drinking is taught. This part does not touch
// `tutorialNumber`, so the check below it is independent.
void Tasks::OpenInventory() {
    if (TeachesDrinking()) {
        tutorialMessagePanel1->SetActive(false);
        handImage2->SetActive(false);
        tutorialPanel2->SetActive(true);
        handImage3->SetActive(true);
        InventorySlots::instance->ResetSelectedSlots();
    }
    if (tutorialNumber != awaitsBackpack) return;
    backpackButton1LightAnimation->Stop();
    Tutorial6Message();
}

// If the backpack is closed before the water is drunk, the lesson goes back to its first step and
// points at the backpack again.
void Tasks::CloseInventory() {
    if (TeachesDrinking()) {
        tutorialPanel2->SetActive(false);
        PointAtBackpack();
    }
    if (levelNumber == wakingLevel) enemies->EnemiesActiveState(true);
    if (tutorialNumber == awaitsClosing) tutorialPanel2->SetActive(false);
}

}  // namespace game
