/*
 * Finds what the player is aiming at in each frame and shows the weapon, a prompt or the idle view
 * to match. `OnFrame` first lowers or raises the hands near walls, then casts a ray that fills
 * `currentEnemyPart`, the two interactable references and `raycastCurrentDistance`, and finally
 * chooses among the views by them. `PickUpItem` and `InteractObject` act on the same references,
 * which `Idle` empties so that nothing out of reach can be used. The blood template is requested
 * at the start and spawned only once it has loaded.
 */
#include "game/core/Player/PlayerTrigger.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/physics/Physics.h"
#include "game/Enemies/EnemyPart.h"
#include "game/Singleton.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/InventorySlots.h"
#include "game/core/Inventory/Item.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PickVolume.h"
#include "game/core/Player/PlayerCamera.h"
#include "game/core/Player/PlayerController.h"

namespace game {
namespace {

constexpr float wallTestRadius = 0.25F;

}  // namespace

void PlayerTrigger::Describe(Type<PlayerTrigger>& type) {
    type.FIELD(gunpointState).FIELD(attackState).FIELD(misfireState).FIELD(inventoryDownState);
    type.FIELD(triggerEnterState).FIELD(triggerEnterLayers).FIELD(playerTransform).FIELD(playerCamera);
    type.FIELD(raycastStartPoint).FIELD(raycastEndPointer).FIELD(raycastMinDistance);
    type.FIELD(raycastMaxDistance).FIELD(raycastCurrentDistance).FIELD(raycastLayers);
    type.FIELD(currentEnemyPart).FIELD(currentInteractableItem).FIELD(currentInteractableObject);
    type.FIELD(aim1).FIELD(aim2).FIELD(aim3).FIELD(aim2_1Hit).FIELD(aim2_2Hit).FIELD(aim2Sprites);
    type.FIELD(hand1Image).FIELD(hand2Image).FIELD(doorImage).FIELD(eyeImage).FIELD(bookImage);
    type.FIELD(keyImage).FIELD(lockImage).FIELD(ADSImage).FIELD(pickUpItemButton);
    type.FIELD(interactObjectButton).FIELD(interactObjectText).FIELD(tutorialHandImage1);
    type.FIELD(bloodPrefab).FIELD(inventoryAnimation);

    type.OPERATION(Shot).OPERATION(PickUpItem).OPERATION(InteractObject).OPERATION(PressedE);
    type.OPERATION(CloseBug).OPERATION(InventoryDown).OPERATION(InventoryUp).OPERATION(SetInteractObjectText);
    type.OPERATION(CheckTakenWeapon).OPERATION(ChainsawStop).OPERATION(GetDamageEnemy).OPERATION(SpawnBlood);
    type.OPERATION(SetActiveAim).OPERATION(SetImageAim1).OPERATION(SetImageAim2);
    type.OPERATION(SetActiveTrueAim2_1Hit).OPERATION(SetActiveFalseAim2_1Hit);
    type.OPERATION(SetActiveTrueAim2_2Hit).OPERATION(SetActiveFalseAim2_2Hit);
}

void PlayerTrigger::Validate() const {
    if (aim2Sprites.size() < 2) throw Fault("aim2Sprites needs the usual reticle and the shotgun's");
}

void PlayerTrigger::OnCreate() { Register(*this); }

// Requested early so that loading is under way before the first blood is wanted.
void PlayerTrigger::OnStart() { handleBlood = Use<Assets>().Request(bloodPrefab); }

void PlayerTrigger::OnFrame() {
    LowerHandsAtWalls();
    CastAimRay();

    // Must follow both calls above, as it uses their results. The distance runs from the player to
    // the target's own position, not along the ray, so a part that the ray hit can still be too
    // far. A wall touching the hands also rules out an attack.
    gunpointState = currentEnemyPart && raycastCurrentDistance < raycastMaxDistance && !triggerEnterState &&
                    !PlayerController::instance->deathState;
    if (gunpointState) {
        CheckTakenWeapon();
    } else if ((currentInteractableObject || currentInteractableItem) && IsInReach()) {
        ShowPrompt();
    } else {
        Idle();
    }
}

void PlayerTrigger::LowerHandsAtWalls() {
    triggerEnterState =
        Use<Physics>().OverlapsSphere(Object().Position(), wallTestRadius, triggerEnterLayers);
    // Acts only on a change. On touching a wall the two flags differ and the hands go down once;
    // they then agree until the wall is left, when the hands come up once.
    if (triggerEnterState == inventoryDownState) return;
    inventoryDownState = triggerEnterState;
    if (inventoryDownState) {
        InventoryDown();
    } else {
        InventoryUp();
    }
}

void PlayerTrigger::CastAimRay() {
    auto& physics = Use<Physics>();
    const Vec3 start = raycastStartPoint->Position();
    const std::optional<Hit> hit =
        physics.CastRay(start, Object().Forward(), raycastMaxDistance, raycastLayers);
    // Null when the ray met nothing, which makes the three references below null as well, so
    // nothing survives from the previous frame.
    const SceneObject* target = hit ? &hit->collider->Object() : nullptr;
    currentEnemyPart = target ? target->Find<EnemyPart>() : nullptr;
    currentInteractableItem = target ? target->Find<InteractableItem>() : nullptr;
    currentInteractableObject = target ? target->Find<InteractableObject>() : nullptr;

    // Only where the ray met nothing within reach to act on, and nearer than what it met: a pick volume takes
    // neither an enemy nor a thing in reach under the reticle, nor reaches through a wall.
    const auto inReach = [&](const SceneObject& thing) {
        // Measured from the player and not from the start of the ray, against the shorter
        // `raycastMinDistance`. A thing at exactly that distance is out of reach.
        return glm::distance(thing.Position(), playerTransform->Position()) < raycastMinDistance;
    };
    const bool aimedThing = currentInteractableItem || currentInteractableObject;
    // `aimedThing` can be true only if there is a target, so `target` is not null where it is
    // dereferenced.
    if (!currentEnemyPart && !(aimedThing && inReach(*target))) {
        // With a wall 1.5 m along the ray, pick volumes are sought over those 1.5 m only; with no
        // hit, over the whole `raycastMaxDistance`.
        const float clear = hit ? hit->distance : raycastMaxDistance;
        if (SceneObject* picked =
                PickAlong(physics, start, Object().Forward(), clear, raycastLayers, inReach)) {
            // The picked object replaces whatever thing the ray met too far away, and the distance
            // below is then measured to it.
            target = picked;
            currentInteractableItem = picked->Find<InteractableItem>();
            currentInteractableObject = picked->Find<InteractableObject>();
        }
    }
    if (!target) return;

    // `hit` holds a value here, because an enemy part comes only from the ray and a pick volume is
    // not sought when there is one.
    if (currentEnemyPart) raycastEndPointer->SetPosition(hit->point);
    // A plain wall leaves the old distance in place. That does no harm, because `OnFrame` looks at
    // the distance only after finding one of the references set.
    if (currentEnemyPart || currentInteractableItem || currentInteractableObject)
        raycastCurrentDistance = glm::distance(target->Position(), playerTransform->Position());
}

void PlayerTrigger::Idle() {
    SetImageAim1("");
    ShowIdleReticle();
    ChainsawStop();
    ADSImage->SetActive(false);
    pickUpItemButton->SetActive(false);
    interactObjectButton->SetActive(false);
    interactObjectText->text.clear();
    // An enemy or a thing found by the ray but not usable from here is dropped too, so a press of
    // a button in this state does nothing.
    currentEnemyPart = nullptr;
    currentInteractableItem = nullptr;
    currentInteractableObject = nullptr;
    // This name is shared through the `InventorySlots` instance, so it has to be emptied along
    // with the references.
    InventorySlots::instance->interactableObjectName.clear();
}

void PlayerTrigger::PickUpItem() {
    if (currentInteractableItem) PlayerInventory::instance->PickUpItem(currentInteractableItem);
}

void PlayerTrigger::InteractObject() {
    if (currentInteractableObject) currentInteractableObject->InteractObject();
}

void PlayerTrigger::PressedE() {
    // An object that is both an item and an interactable gets both calls, the pick-up first.
    PickUpItem();
    InteractObject();
}

void PlayerTrigger::SpawnBloodUnder(SceneObject& parent) const {
    // Until the template has loaded the result is empty, and the hit simply leaves no blood.
    if (const Asset<Template> blood = handleBlood.Result()) Use<Scenes>().Spawn(blood, parent);
}

}  // namespace game
