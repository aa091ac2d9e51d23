/*
 * Runs the use of a world object. InteractObject first asks CheckNeeds, then tells the UseListener
 * components on the same object, and Act picks the effect by the kind in thisObject. Checks and
 * effects read the object's lists by fixed index, so the same entry means different things for
 * different kinds. The small helpers for layer, highlight and visibility are shared by those
 * effects.
 */
#include "game/core/Interactables/InteractableObject.h"

#include "engine/assets/Assets.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/platform/Preferences.h"
#include "game/Layers.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PickVolume.h"
#include "game/core/Player/PlayerController.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

void InteractableObject::Describe(Type<InteractableObject>& type) {
    type.FIELD(thisObject).FIELD(states).FIELD(numbers).FIELD(gameObjects).FIELD(materials);
    type.FIELD(textures).FIELD(sprites).FIELD(sounds);
    type.OPERATION(InteractObject).OPERATION(OpenCase).OPERATION(ChangeLayer);
    type.OPERATION(SetPositionAndRotation).OPERATION(NewPlayerPosition);
    type.OPERATION(CutsceneTransitionStart).OPERATION(CutsceneTransitionEnd);
}

void InteractableObject::OnStart() {
    AddPickVolume(Object());
    // Only a money case goes on. With numbers[0] at 7 it looks for "Taked Money In Case 7", and
    // the key's presence alone removes the object, whatever value is stored. The odd spelling is
    // part of the stored key, so changing it would lose what was saved.
    if (thisObject != Objects::moneyCase) return;
    if (Use<Preferences>().Has(fmt::format("Taked Money In Case {}", numbers[0]))) Object().Destroy();
}

void InteractableObject::InteractObject() {
    // What was taken earlier in this frame is still there, and must not be taken twice.
    if (Object().IsDoomed() || !CheckNeeds()) return;
    // Listeners come before Act, because Act may destroy the object or make it inactive.
    Object().Tell<UseListener>([](UseListener& listener) { listener.OnUsed(); });
    Act();
}

// Relies on CheckNeeds having passed. Kinds that reach the default, such as money, have no effect
// of their own here, though their listeners have been told.
void InteractableObject::Act() {
    PlayerInventory& inventory = *PlayerInventory::instance;
    switch (thisObject) {
        case Objects::revolverBullets: return TakeRounds(inventory.amountRevolverSpareBullets);
        case Objects::shotgunBullets: return TakeRounds(inventory.amountShotgunSpareBullets);
        case Objects::pistolBullets:
            TakeRounds(inventory.amountPistolSpareBullets);
            // Name() is read after TakeRounds has called Destroy, which works because a doomed
            // object is still there for the rest of the frame.
            return AnalyticsEvents::instance->SendItemEvent("Pick_Up_Item", Name());
        case Objects::letter: return ReadLetter();
        case Objects::passwordPanel: return SwitchKeypad();
        case Objects::door: return OpenDoor();
        // A void function cannot return the Task, so it is dropped, and nothing here waits for the
        // delay inside it.
        case Objects::generator: StartGenerator(); return;
        case Objects::backpack: return TakeBackpack();
        case Objects::pickupLeftDoor: return PryDoor();
        case Objects::socket: return PlugSocket();
        case Objects::snowbank: return Dig();
        case Objects::crowbarGold: return TakeGoldenCrowbar();
        case Objects::weaponsCase: return OpenWeaponsCase();
        case Objects::securityComputer: return UseComputer();
        case Objects::IDCardScanner: return ScanCard();
        default: return;
    }
}

void InteractableObject::MarkDone() {
    ChangeLayer(layers::used);
    SetHighlight(Object(), false);
}

void InteractableObject::SetHighlight(SceneObject& object, bool on) {
    object.Get<MeshRenderer>().SetHighlight(on);
}

// The entries are indices into gameObjects, and each must exist there.
void InteractableObject::Show(std::initializer_list<int> entries, bool shown) {
    for (const int entry : entries) gameObjects[entry]->SetActive(shown);
}

void InteractableObject::SetPositionAndRotation(Vec3 position, Vec3 rotation) {
    Object().SetLocalPosition(position);
    Object().SetLocalEuler(rotation);
}

void InteractableObject::NewPlayerPosition(Vec3 newPosition) {
    PlayerController::instance->Object().SetPosition(newPosition);
}

// Not the exact inverse of CutsceneTransitionEnd: entries 1 and 2 go and come back, but this shows
// entry 3 while the other hides entry 4.
void InteractableObject::CutsceneTransitionStart() {
    Hide({1, 2});
    Show({3});
}

void InteractableObject::CutsceneTransitionEnd() {
    Show({1, 2});
    Hide({4});
}

}  // namespace game
