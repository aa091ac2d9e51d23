#pragma once

#include "engine/animation/Animator.h"
#include "engine/physics/TriggerListener.h"
#include "game/Prelude.h"

namespace game {

/// Stands open while the player or a walking enemy is in its volume. Its object has the tag "Automatic Door"
/// and an `Animator`. Some doors, known by their names, move the story on when the player first opens them.
class AutomaticDoor : public Component, public TriggerListener {
public:
    static void Describe(Type<AutomaticDoor>& type);

    int numberState = 0;  ///< Bodies inside.

private:
    void Validate() const override;
    void OnStart() override { animator = Object().Get<Animator>(); }
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    void AdvanceStory();
    void AdvanceDrosk4() const;
    void ZombieActivate();

    List<Ref<SceneObject>> gameObjects;  ///< The two zombies that "Automatic Door 47" wakes.
    Ref<Animator> animator;
    bool enteredState = false;
};

}  // namespace game
