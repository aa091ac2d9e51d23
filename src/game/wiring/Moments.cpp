/*
 * Turns moments in the life of an object or its scene into reactions. Each class waits for its
 * callback and hands React true for `do` or false for `else`; React sees to the delay and to
 * `once`.
 */
#include "game/wiring/Moments.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/platform/Preferences.h"

namespace game {

void WhenEntered::Describe(Type<WhenEntered>& type) { type.Extends<Reaction>().FIELD(tag); }

void WhenEntered::OnTriggerEnter(Collider& other) {
    if (other.HasTag(tag)) React(true, true);
}

void WhenEntered::OnTriggerExit(Collider& other) {
    if (other.HasTag(tag)) React(false, false);
}

void WhenEnabled::Describe(Type<WhenEnabled>& type) { type.Extends<Reaction>().FIELD(begun); }

void WhenEnabled::OnStart() {
    begun = true;
    React(true, true);
}

void WhenEnabled::OnEnable() {
    // Enabling before the start is passed over, because OnStart reacts for it; otherwise the first
    // showing would count twice.
    if (begun) React(true, true);
}

void WhenEnabled::OnDisable() {
    // A doomed object is being destroyed, not hidden, so `else` stays out.
    if (begun && !Object().IsDoomed()) React(false, false);
}

void WhenStored::Describe(Type<WhenStored>& type) { type.Extends<Reaction>().FIELD(key); }

void WhenStored::OnStart() {
    const bool stored = Use<Preferences>().Has(key);
    React(stored, stored);
}

void WhenUsed::Describe(Type<WhenUsed>& type) { type.Extends<Reaction>(); }

void WhenUsed::Validate() const {
    Reaction::Validate();
    if (!Object().Find<InteractableObject>()) throw Fault("its object needs an InteractableObject");
    if (!otherwise.IsEmpty()) throw Fault("a use is never undone: no 'else'");
}

void WhenDestroyed::Describe(Type<WhenDestroyed>& type) { type.Extends<Reaction>().FIELD(sceneNumber); }

void WhenDestroyed::Validate() const {
    Reaction::Validate();
    if (delay > 0 || !otherwise.IsEmpty())
        throw Fault("nothing comes after a destruction: no 'delay', no 'else'");
}

// Kept for OnDestroy: a different count by then means that the scene has changed, and the
// destruction is no event of the game.
void WhenDestroyed::OnCreate() { sceneNumber = Use<Scenes>().Changes(); }

void WhenDestroyed::OnDestroy() {
    // The end of the whole world shows in every child of the root being doomed at once.
    const bool quitting = std::ranges::all_of(GetWorld().Root().Children(), &SceneObject::IsDoomed);
    if (!quitting && Use<Scenes>().Changes() == sceneNumber) React(true, true);
}

}  // namespace game
