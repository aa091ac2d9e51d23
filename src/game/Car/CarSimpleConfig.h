#pragma once

#include "engine/animation/Animator.h"
#include "engine/assets/SceneFile.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/TriggerListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/vehicle/Vehicle.h"
#include "game/Prelude.h"

namespace game {

/// The car of the driving level, whose engine health is the run's life. The last one created is the
/// `instance`.
class CarSimpleConfig final : public Component, public TriggerListener, public RestoreListener {
public:
    static inline Ref<CarSimpleConfig> instance;
    static void Describe(Type<CarSimpleConfig>& type);
    void Validate() const override;

    void TakeZombieDamage();
    /// Hands the band of the engine health to the analytics.
    void GetParameters() const;

    void OpenDeathCarPanel();
    /// Stops time. An open death panel stays under it.
    void OpenFixCarPanel();
    void CloseFixCarPanel();
    void HideCarControlPanel() { carControlPanel->SetActive(false); }
    void ShowCarControlPanel() { carControlPanel->SetActive(true); }

    int speedForZombieDeath = 0;       ///< km/h
    bool engineRunningStatus = false;  ///< The speedometer runs.

private:
    // CarSimpleConfig.cpp: health, panels and gauges

    void OnCreate() override;
    void OnFrame() override;
    void OnAfterFrame() override;
    void OnDestroy() override { enableRaycast = false; }
    void OnRestoreAsked() override { OpenFixCarPanel(); }

    void ShowHealth();
    void ShowDrivingPanels(bool shown);
    void UpdateSpeedometer();
    void FalseDeathState() { deathState = false; }

    // CarSimpleConfigContacts.cpp: the ground, and what it drives into

    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override { RunOver(other); }

    void Ram(Collider& other);
    void RunOver(Collider& other);
    void PassMark(const Collider& other);
    Task BloodVFXSpawn(Ref<SceneObject> zombie);

    static constexpr int chunkMarks = 5;

    // The scene's values are what the vehicle starts with; from then on they mirror it.
    float engineHealth = 0.0F;
    float wheelFLHealth = Vehicle::fullWheelHealth;
    float wheelFRHealth = Vehicle::fullWheelHealth;
    float wheelRLHealth = Vehicle::fullWheelHealth;
    float wheelRRHealth = Vehicle::fullWheelHealth;

    Ref<Image> HPPanel;
    List<Asset<Texture>> HPPanels;  ///< From the lowest band up.
    Ref<Label> engineHealthText;
    Ref<Animator> UIAnimator;
    int maxBrakeTorque = 0;
    int speedForDamage = 0;  ///< km/h
    int barrelDamage = 0;
    int zombielDamage = 0;

    Ref<SceneObject> raycastStartPoint;
    LayerMask interactableLayers;
    bool enableRaycast = true;
    float rigidbodyDragForRoadside = 0.0F;

    AssetAddress<Template> bloodPrefab;
    Load<Template> handleBlood;

    Ref<SceneObject> carControlPanel;
    Ref<Animator> restoreCarButtonAnimator;
    Ref<SceneObject> firstUIPanel;
    Ref<SceneObject> menuUIPanel;
    Ref<SceneObject> deathPanel;
    Ref<SceneObject> fixCarPanel;
    List<Ref<SceneObject>> backColliders;

    float UpdateSpeedTime = 0.0F;  ///< Seconds.
    Ref<Label> CurrentSpeedText;
    float UpdateSpeedTimer = 0.0F;

    Ref<RigidBody> carRigidbody;
    Ref<Vehicle> carController;
    bool bloodPanelState = false;
    bool deathState = false;
    List<bool> roadTriggersStates = List<bool>(chunkMarks + 1, false);  ///< The last is the finish.
};

}  // namespace game
