/*
 * Carries out what the level's trigger volumes ask for when the body enters or leaves them.
 * `OnTriggerEnter` compares the volume's tag with its own list and hands the rest to
 * `EnterDroskVolume`, which ends with the table of outlines; a tag found nowhere does nothing.
 * Many actions reach into `gameObjects` or `enemies` by a fixed index, so those lists must be
 * filled to suit the tags that the level uses.
 */
#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Colliders.h"
#include "game/core/Functions.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/CutsceneManager.h"
#include "game/level/Markers.h"
#include "game/level/PlayerMessage.h"
#include "game/level/TaskSystem.h"
#include "game/level/Tasks/Tasks.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

/// Sets the outline's width on a range of the body's `gameObjects`.
struct OutlineTrigger {
    std::string_view tag;
    // Both ends are included: 7 to 9 covers three entries. The highest row reads entry 12, so a
    // level with its tag needs at least 13 entries, though some may be null.
    int first;
    int last;
    float width;
};

constexpr std::array<OutlineTrigger, 6> outlineTriggers{{
    {"Drosk 5 Trigger 1.1", 0, 6, 0},
    {"Drosk 5 Trigger 1.2", 0, 6, 5},
    {"Drosk 5 Trigger 2.1", 7, 9, 0},
    {"Drosk 5 Trigger 2.2", 7, 9, 5},
    {"Drosk 5 Trigger 3.1", 10, 12, 0},
    {"Drosk 5 Trigger 3.2", 10, 12, 5},
}};

void SetOutlines(const OutlineTrigger& trigger, const List<Ref<SceneObject>>& objects) {
    for (int entry = trigger.first; entry <= trigger.last; ++entry) {
        if (!objects[entry]) continue;
        // An entry that is set must have a `MeshRenderer`, but its outline may be missing and is
        // then passed over.
        const auto& outline = objects[entry]->Get<MeshRenderer>().outline;
        if (outline) outline->fill.outlineWidth = trigger.width;
    }
}

void Disinfect(SceneObject& volume) {
    constexpr std::size_t jets = 2;
    // Turned off first, so walking through the volume again doesn't restart the jets.
    volume.Get<BoxCollider>().SetEnabled(false);
    if (volume.Children().size() < jets) throw Fault("a disinfection volume needs two children");
    for (std::size_t i = 0; i < jets; ++i) volume.Children()[i]->Get<Particles>().Play();
}

}  // namespace

void PlayerController::OnTriggerEnter(Collider& other) {
    SceneObject& volume = other.Object();
    const std::string& tag = volume.Tag();
    if (tag == "Checkpoint") {
        // Saves where the body is, not where the volume is.
        savedPosition = Object().Position();
    } else if (tag == "Disable Marker Trigger") {
        Markers::instance->DisableMarker();
    } else if (tag == "Zombie Trigger") {
        enemies[0]->SetActive(true);
    } else if (tag == "Outside Trigger 1") {
        // The volume switches itself off so that it acts once; the two branches after this do the
        // same.
        volume.SetActive(false);
        PlayerMessage::instance->Door1Message();
    } else if (tag == "Outside Trigger 2") {
        volume.SetActive(false);
        gameObjects[0]->SetActive(true);
    } else if (tag == "Outside Trigger 3") {
        volume.SetActive(false);
        gameObjects[1]->Get<CutsceneManager>().Call("PlayCutscene2");
        Functions::instance->CompleteLevel();
    } else if (tag == "Forester House Trigger 2") {
        Tasks::instance->Tutorial2Message();
    } else if (tag == "Forester House Trigger 4") {
        TaskSystem::instance->MainTaskCompleted(0);
    } else if (tag == "Forester House Trigger 5") {
        Tasks::instance->Tutorial3_2Message();
    } else {
        EnterDroskVolume(volume);
    }
}

void PlayerController::EnterDroskVolume(SceneObject& volume) {
    const std::string& tag = volume.Tag();
    if (tag == "Room 19 Trigger") {
        StopToUse(volume);
    } else if (tag == "Elevator Trigger") {
        // Entry 0 is a collider's owner here, an object to show for "Outside Trigger 2" and an
        // interactable for "Drosk 4 Trigger 2", so its meaning depends on the tag.
        gameObjects[0]->Get<BoxCollider>().SetEnabled(true);
    } else if (tag == "Disinfection Trigger") {
        Disinfect(volume);
    } else if (tag == "Drosk 4 Trigger 1") {
        // Switches off the parent, and with it this volume.
        Ref(volume.Parent())->SetActive(false);
        AnalyticsEvents::instance->SendObjectEvent("Entered_Object", "Symbols_Corridor");
    } else if (tag == "Drosk 4 Trigger 2") {
        StopToUse(*gameObjects[0]);
    } else if (tag == "Sweepo") {
        // Points from the volume to the body, so the push leads away. Its length counts too: 0.8 m
        // apart, `pushSpeed` makes it 4 m/s, about 1 m over the quarter second. `MoveAsSteered`
        // applies it only while `moveState` is set.
        targetDirection = Object().Position() - volume.Position();
        MoveFrom();
    } else if (const auto* row = std::ranges::find(outlineTriggers, tag, &OutlineTrigger::tag);
               row != outlineTriggers.end()) {
        SetOutlines(*row, gameObjects);
    }
}

void PlayerController::StopToUse(SceneObject& interactable) {
    interactable.Get<InteractableObject>().Call("InteractObject");
    // Set after the interaction, so these values win over whatever the call did to the flags. They
    // end a run or an automatic walk just as `MoveState(false)` does.
    walkState = runState = false;
    moveState = true;
}

void PlayerController::OnTriggerExit(Collider& other) {
    // Leaving matters for this one tag; the other volumes act on entry.
    if (!other.HasTag("Outside Trigger 4")) return;
    other.Object().SetActive(false);
    PlayerMessage::instance->Cutscene2Message();
}

}  // namespace game
