/*
 * Switches objects on or off, or destroys them, in answer to triggers, timers, clip events and the
 * player's death. The components do not depend on one another, and each acts on its own object or
 * on one that its fields name.
 */
#include "game/level/Objects/Switches.h"

#include "engine/assets/Assets.h"
#include "game/Layers.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerController.h"

namespace game {
namespace {

constexpr float shortLifeSeconds = 3.0F;
constexpr float longLifeSeconds = 6.0F;
constexpr float showAgainSeconds = 1.0F;

}  // namespace

void BreakingObject::Describe(Type<BreakingObject>& type) { type.FIELD(collider).FIELD(rigidbody); }

void BreakingObject::OnTriggerEnter(Collider& other) {
    // Floors are left out, so touching one does not switch the collider off.
    if (other.Object().Layer() != layers::floors) collider->SetEnabled(false);
}

void DisableObject::Describe(Type<DisableObject>& type) {
    type.FIELD(thisDisableObject1).FIELD(thisDisableObject2).FIELD(thisDisableObject3);
    type.FIELD(thisDisableObject4).FIELD(thisDisableObject5).OPERATION(DestroyObjectTrue);
}

void DisableObject::OnStart() {
    // The rules are tested one by one, so several can apply. With rules 1 and 4 both set, the call
    // after 3 s comes before the one after 6 s and destroys the object.
    if (thisDisableObject1) CallLater("DestroyObjectTrue", shortLifeSeconds);
    if (thisDisableObject4) CallLater("DestroyObjectTrue", longLifeSeconds);
    if (thisDisableObject5) Object().SetActive(false);
}

void DisableObject::OnFrame() {
    // The death is polled in each frame, and the flag is tested first, so objects without rule 3
    // do not touch the player's instance.
    if (thisDisableObject3 && PlayerController::instance->deathState) DestroyObjectTrue();
}

void DisableObject::OnTriggerEnter(Collider& other) {
    if (thisDisableObject2 && other.HasTag("Player")) Object().SetActive(false);
    if (thisDisableObject3 && other.HasTag("Destroy Object")) DestroyObjectTrue();
}

void SetActiveObject::Describe(Type<SetActiveObject>& type) {
    type.FIELD(thisEnableObject).FIELD(gameObjects);
    type.OPERATION(AcrivateObject).OPERATION(StartIntro).OPERATION(UseKey);
    type.OPERATION(SetActiveObjectTrue).OPERATION(SetActiveObjectFalse);
}

void SetActiveObject::OnStart() {
    if (thisEnableObject) CallLater("SetActiveObjectTrue", showAgainSeconds);
}

// Passes the call on to the inventory, which a clip event could not reach by itself.
void SetActiveObject::UseKey() { PlayerInventory::instance->UseKey(); }

void Doorknock::Describe(Type<Doorknock>& type) { type.FIELD(IsInCollider); }

void Doorknock::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) IsInCollider = true;
}

void Doorknock::OnTriggerExit(Collider& other) {
    // An exit counts only after an entry has been seen, so a player who leaves without one does
    // not hide the object.
    if (other.HasTag("Player") && IsInCollider) Object().SetActive(false);
}

}  // namespace game
