/*
 * Plays timed sequences as coroutines, whose waits let the game run on between the steps. The
 * steps find their objects and sounds by position in this manager's own lists, so reordering a
 * list changes what a step shows or plays. The opening starts by itself on the manager with the
 * matching name, while the other two sequences are registered as operations. The last one ends by
 * loading the menu.
 */
#include "game/level/CutsceneManager.h"

#include "engine/animation/Tweens.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/core/Functions.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/PlayerMessage.h"
#include "game/services/ADSShow.h"

namespace game {
namespace {

constexpr Vec3 besideTheWreck{63, 0.85F, 131};

}  // namespace

void CutsceneManager::Describe(Type<CutsceneManager>& type) {
    type.FIELD(states).FIELD(numbers).FIELD(gameObjects).FIELD(materials).FIELD(sprites).FIELD(sounds);
    type.OPERATION(PlayTransition1).OPERATION(PlayCutscene2);
}

void CutsceneManager::OnStart() {
    if (Name() == "Cutscene 1 Manager") PlayCutscene1();
}

// The waits add up: the first message comes at 2.5 s, the second at 11 s, and the overlay with the
// second sound at 13.5 s.
Routine CutsceneManager::PlayCutscene1() {
    co_await Seconds{2};
    Show({0});
    sounds[0]->Play();
    co_await Seconds{0.5F};
    PlayerMessage::instance->Cutscene1Message1();
    co_await Seconds{8.5F};
    PlayerMessage::instance->Cutscene1Message2();
    co_await Seconds{2.5F};
    sounds[1]->Play();
    PlayOverlay(2, "Transition 2");
    Show({3, 4});
    gameObjects[5]->Get<MeshRenderer>().Slot(0).Edit().highlight = true;
    Show({6});
    PlayerMessage::instance->ResetPlayerMessage();
}

Routine CutsceneManager::PlayTransition1() {
    PlayOverlay(0, "Transition 3");
    sounds[0]->Play();
    co_await Seconds{0.5F};
    // The character controller is off while the position is set. A frame passes on each side of
    // the move, so that switching it off, moving and switching it on fall in separate frames.
    // Movement is given back only after that.
    PlayerController::instance->characterController->SetEnabled(false);
    co_await NextFrame{};
    PlayerController::instance->Object().SetPosition(besideTheWreck);
    co_await NextFrame{};
    PlayerController::instance->characterController->SetEnabled(true);
    co_await NextFrame{};
    PlayerController::instance->MoveState(true);
    Show({1, 2, 3, 4, 5, 6});
    co_await Seconds{0.1F};
    ADSShow::instance->ShowInterstitial("Open_Pickup_Door");
    co_await Seconds{3};
    sounds[1]->Play();
}

// Movement stays off and noDamageState stays set to the end, as nothing here undoes them before
// the menu loads. Counted from the start, the titan's message comes at 6.5 s, the scream at 7.7 s,
// the third sound at 13 s and the menu at 33 s.
Routine CutsceneManager::PlayCutscene2() {
    PlayerController::instance->MoveState(false);
    PlayerController::instance->noDamageState = true;
    gameObjects[0]->Get<ClipPlayer>().PlayDefault();
    PlayOverlay(1, "Transition 1");
    sounds[0]->Stop();
    sounds[1]->Play();
    co_await Seconds{0.5F};
    Show({2, 3, 4}, false);
    co_await Seconds{6};
    PlayerMessage::instance->IceTitanMessage();
    co_await Seconds{1.2F};
    gameObjects[5]->Get<Animator>().SetTrigger("Scream");
    co_await Seconds{5.3F};
    sounds[2]->Play();
    co_await Seconds{12};
    Show({6});
    co_await Seconds{3};
    // The fade takes 1 s and runs beside the routine, whose next wait is 2 s, so the sound has
    // reached zero before the interstitial is asked for.
    Use<Tweens>().Start(*this, {.from = sounds[2]->Volume(), .to = 0, .seconds = 1},
                        [this](float volume) { sounds[2]->SetVolume(volume); });
    co_await Seconds{2};
    ADSShow::instance->ShowInterstitial("End_Level_Outside");
    co_await Seconds{3};
    Functions::instance->LoadMenu();
}

// The entries are positions in gameObjects and are not checked, so the list must reach as far as
// the highest number used.
void CutsceneManager::Show(std::initializer_list<int> entries, bool shown) {
    for (const int entry : entries) gameObjects[entry]->SetActive(shown);
}

// The object is switched on first, so that the clip starts on one that is already active.
void CutsceneManager::PlayOverlay(int entry, const std::string& clip) {
    Show({entry});
    gameObjects[entry]->Get<ClipPlayer>().Play(clip);
}

}  // namespace game
