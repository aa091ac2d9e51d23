/*
 * Opens a door for the first body that enters its volume and closes it when the last one leaves,
 * by keeping a count in numberState. When the player is the one who opens it, AdvanceStory looks
 * at the door's name and the level, and may move markers and tasks on or wake two zombies. In the
 * branches it takes, enteredState is set, so that the story moves only once.
 */
#include "game/level/Objects/AutomaticDoor.h"

#include "engine/assets/Assets.h"
#include "game/Enemies/Zombie.h"
#include "game/core/Functions.h"
#include "game/level/Markers.h"
#include "game/level/TaskSystem.h"
#include "game/level/Tasks/Tasks.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr float ambushSeconds = 0.5F;

bool IsBody(const Collider& collider) {
    return collider.HasTag("Player") || collider.HasTag("Snailfreak Body") ||
           collider.Object().Find<Zombie>();
}

}  // namespace

void AutomaticDoor::Describe(Type<AutomaticDoor>& type) {
    type.FIELD(numberState).FIELD(gameObjects).FIELD(animator).FIELD(enteredState).OPERATION(ZombieActivate);
}

void AutomaticDoor::Validate() const {
    if (!Object().Find<Animator>()) throw Fault("an automatic door needs an Animator");
    if (!HasTag("Automatic Door")) throw Fault("enemies know a door by its tag, \"Automatic Door\"");
}

void AutomaticDoor::OnTriggerEnter(Collider& other) {
    // The order of the tests matters, because the count rises only for bodies. The first body sees
    // 0 and opens the door; a second sees 1 and stops here, so a player who follows a zombie in
    // does not move the story.
    if (!IsBody(other) || numberState++ != 0) return;
    animator->SetTrigger("Door Open");
    if (other.HasTag("Player") && !enteredState) AdvanceStory();
}

void AutomaticDoor::OnTriggerExit(Collider& other) {
    if (!IsBody(other)) return;
    // The guard keeps the count from falling below zero on an exit that had no counted entry. With
    // two bodies inside, the first exit leaves 1 and the door stays open; the second leaves 0 and
    // closes it.
    if (numberState > 0) --numberState;
    if (numberState == 0) animator->SetTrigger("Door Close");
}

void AutomaticDoor::AdvanceStory() {
    if (Name() == "Automatic Door 19") {
        enteredState = true;
        Tasks::instance->TargetTask13Complete();
        Markers::instance->MarkerTarget5();
        AnalyticsEvents::instance->SendObjectEvent("Entered_Object", "Room_19");
    } else if (Name() == "Automatic Door 47") {
        enteredState = true;
        // The call goes by name, so it must match the operation registered in Describe.
        CallLater("ZombieActivate", ambushSeconds);
    } else if (Functions::instance->currentLevelName == levels::drosk4) {
        // Set for whichever door of this level the player opens, even one whose name AdvanceDrosk4
        // does not know.
        enteredState = true;
        AdvanceDrosk4();
    }
}

void AutomaticDoor::AdvanceDrosk4() const {
    Markers& markers = *Markers::instance;
    if (Name() == "Automatic Door 29") markers.MarkerTarget1();
    if (Name() == "Automatic Door 30") markers.MarkerTarget2();
    if (Name() == "Automatic Door 33") markers.MarkerTarget4();
    // Only door 38 goes on from here, to end the marker and complete the task.
    if (Name() != "Automatic Door 38") return;
    markers.DisableMarker();
    TaskSystem::instance->MainTaskCompleted(0);
}

void AutomaticDoor::ZombieActivate() {
    // Both entries must exist in the list of a door that reaches this.
    for (const int entry : {0, 1}) Zombie::Wake(gameObjects[entry]);
}

}  // namespace game
