#pragma once

#include "engine/physics/Colliders.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"
#include "game/Prelude.h"

// Small components that switch their object, or another, on or off.

namespace game {

/// Gives way to whatever enters its volume, other than a floor.
class BreakingObject : public Component, public TriggerListener {
public:
    static void Describe(Type<BreakingObject>& type);

private:
    void OnCreate() override { rigidbody = Object().Find<RigidBody>(); }
    void OnTriggerEnter(Collider& other) override;

    Ref<BoxCollider> collider;
    Ref<RigidBody> rigidbody;
};

/// Hides or destroys its object, by any combination of five rules.
class DisableObject : public Component, public TriggerListener {
public:
    static void Describe(Type<DisableObject>& type);

    void DestroyObjectTrue() { Object().Destroy(); }

private:
    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

    bool thisDisableObject1 = false;  ///< Destroyed 3 s after its start.
    bool thisDisableObject2 = false;  ///< Hidden when the player enters.
    bool thisDisableObject3 = false;  ///< Destroyed when the player dies, or by a "Destroy Object".
    bool thisDisableObject4 = false;  ///< Destroyed 6 s after its start.
    bool thisDisableObject5 = false;  ///< Hidden at its start.
};

/// Operations for the events of clips, which reach only their own object.
class SetActiveObject : public Component {
public:
    static void Describe(Type<SetActiveObject>& type);

    void AcrivateObject() { gameObjects[0]->SetActive(true); }
    void StartIntro() { AcrivateObject(); }
    void SetActiveObjectTrue() { Object().SetActive(true); }
    void SetActiveObjectFalse() { Object().SetActive(false); }
    void UseKey();

private:
    void OnStart() override;

    bool thisEnableObject = false;  ///< Shown again a second after its start.
    List<Ref<SceneObject>> gameObjects;
};

/// Hides its object once the player has come and gone.
class Doorknock : public Component, public TriggerListener {
public:
    static void Describe(Type<Doorknock>& type);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    bool IsInCollider = false;  // NOLINT(readability-identifier-naming)
};

}  // namespace game
