/*
 * Carries out the uses that change doors, power, snow, computers and scanners, once CheckNeeds has
 * let them through. Most take the object out of reach with MarkDone first, then change flags and
 * scene objects, and end with a sound or an analytics event. Objects unlock one another by setting
 * states[0] on a related object, the flag that CheckNeeds reads for doors, panels and scanners.
 * The keypad differs: it is a toggle and can be used again.
 */
#include <fmt/format.h>

#include "engine/graphics/MeshRenderer.h"
#include "game/Enemies/Zombie.h"
#include "game/Layers.h"
#include "game/UI/PasswordManager.h"
#include "game/UI/UIManager.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/CutsceneManager.h"
#include "game/level/PlayerMessage.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr float generatorStartSeconds = 3.2F;
constexpr int digsToClear = 3;

void Report(const std::string& event, const std::string& object) {
    AnalyticsEvents::instance->SendObjectEvent(event, object);
}

}  // namespace

// One call opens the panel and the next closes it. From states[1] false, opens is true: moving and
// looking stop, entries 2 and 3 are hidden, 4 and 5 are shown. The second call reverses each of
// these.
void InteractableObject::SwitchKeypad() {
    const bool opens = !states[1];
    states[1] = opens;
    PlayerController& player = *PlayerController::instance;
    player.MoveState(!opens);
    player.lookState = !opens;
    // Cleared on opening only; closing does not set them again.
    if (opens) player.leftFingerState = player.rightFingerState = false;
    SetHighlight(Object(), !opens);
    Show({2, 3}, !opens);
    Show({4}, opens);
    if (opens) gameObjects[4]->Get<PasswordManager>().ActivePasswordPanel(*this);
    Show({5}, opens);
}

void InteractableObject::OpenDoor() {
    MarkDone();
    Object().Get<ClipPlayer>().PlayDefault();
    sounds[0]->Play();
    Report("Open_Object", fmt::format("Door_{}", numbers[0]));
}

void InteractableObject::PryDoor() {
    MarkDone();
    // The transition is called by a string, so the compiler will not notice if its name changes
    // elsewhere.
    gameObjects[0]->Get<CutsceneManager>().Call("PlayTransition1");
    PlayerInventory::instance->UseCrowbar();
    UIManager::instance->PlayCompleteSound();
    Report("Open_Object", "Pickup_Left_Door");
}

Task InteractableObject::StartGenerator() {
    PlayerInventory::instance->UseCanister();
    MarkDone();
    // Set before the wait, so a socket plugged in during those seconds already finds the generator
    // done.
    states[0] = true;
    FeedPower(1, 2, 3);
    Show({4});
    UIManager::instance->PlayCompleteSound();
    PlayerMessage::instance->GeneratorMessage2();
    sounds[0]->Play();
    co_await RealSeconds{generatorStartSeconds};
    sounds[1]->Play();
    Report("Activate_Object", "Generator");
}

// Its entries for FeedPower start at 2, not at 1 as the generator's do, since 0 and 1 hold the
// objects swapped here.
void InteractableObject::PlugSocket() {
    MarkDone();
    states[0] = true;
    Hide({0});
    Show({1});
    FeedPower(2, 3, 4);
    UIManager::instance->PlayCompleteSound();
    Report("Activate_Object", "Socket");
}

// The generator and the socket are partners: whichever is done second brings the power.
void InteractableObject::FeedPower(int partner, int fed, int hidden) {
    // If the generator is started first, the socket's flag is still false and nothing is fed. The
    // socket then sets its own flag, finds the generator's true and feeds the power. Both callers
    // must set their own flag before this call.
    if (!Related(partner).states[0]) return;
    Related(fed).states[0] = true;
    Hide({hidden});
}

// The leading true flags in states count the digs. With {true, false, false}, done is 1, "Snowbank
// Down 2" plays and states[1] becomes true; only the third dig goes on to unlock the related
// object.
void InteractableObject::Dig() {
    PlayerInventory::instance->UseSpade();
    int done = 0;
    while (done < digsToClear && states[done]) ++done;
    if (done == digsToClear) return;

    // The dig's clip gives the bank its layer back.
    ChangeLayer(layers::used);
    Object().Get<ClipPlayer>().Play(fmt::format("Snowbank Down {}", done + 1));
    states[done] = true;
    if (done + 1 < digsToClear) return;
    MarkDone();
    Related(0).states[0] = true;
    UIManager::instance->PlayCompleteSound();
}

void InteractableObject::UseComputer() {
    PlayerInventory::instance->UseCD();
    MarkDone();
    // The screen is a separate object, so MarkDone does not end its highlight.
    SetHighlight(*gameObjects[0], false);
    Material& screen = gameObjects[0]->Get<MeshRenderer>().Slot(1).Edit();
    // Picture and emission change together, or the old image would go on glowing over the new one.
    screen.texture = screen.emissionMap = textures[0];
    UIManager::instance->PlayCompleteSound();
    Report("Activate_Object", "Security_Computer");
}

void InteractableObject::ScanCard() {
    MarkDone();
    gameObjects[0]->Get<Image>().sprite = sprites[0];
    SetHighlight(*gameObjects[1], false);
    // CheckNeeds admits only numbers 2 and 3, so the other branch is scanner 3. The entries change
    // meaning: entry 2 loses its highlight for scanner 2, but is a zombie to wake for scanner 3.
    if (numbers[0] == ambushScanner) {
        SetHighlight(*gameObjects[2], false);
        gameObjects[3]->Get<ClipPlayer>().PlayDefault();
        for (const int entry : {4, 5, 6, 7}) Zombie::Wake(gameObjects[entry]);
    } else {
        gameObjects[1]->Get<ClipPlayer>().PlayDefault();
        Zombie::Wake(gameObjects[2]);
        PlayerInventory::instance->UseIDCard1();
    }
    UIManager::instance->PlayCompleteSound();
    sounds[0]->Play();
    Report("Activate_Object", fmt::format("ID_Card_Scanner_{}", numbers[0]));
}

}  // namespace game
