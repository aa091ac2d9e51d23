#pragma once

#include "engine/base/List.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/WheelCollider.h"
#include "engine/world/Event.h"

namespace engine {

/// For a component beside a `Vehicle`, which decides what a restore costs.
class RestoreListener {
public:
    virtual void OnRestoreAsked() = 0;

protected:
    ~RestoreListener() = default;
};

/// Drives the `RigidBody` of its object on four wheels, and keeps the health of its engine and wheels.
/// Crashes wear both down. Below 1 the engine gives no power.
class Vehicle final : public Component {
public:
    static constexpr int wheelCount = 4;
    static constexpr float fullWheelHealth = 100.0F;

    static void Describe(Type<Vehicle>& type);
    void Validate() const override;

    /// Kilometres an hour along its length, whichever way.
    float Speed() const;
    bool IsRunning() const { return engineHealth >= 1; }
    /// From 0 to 1: how hard the engine pulls.
    float Effort() const { return effort; }

    void DamageEngine(float amount);
    void FullRestore();
    /// Stands it there, at rest and unharmed.
    void PutAt(Vec3 position, Quat rotation);
    /// What the restore button and key do: it only tells the `RestoreListener`s.
    void AskForRestore();

    // The driver's wishes, from -1 to 1. The pedal brakes while it is against the way that the vehicle rolls.
    float pedal = 0.0F;
    float steering = 0.0F;
    bool parked = false;  ///< Brakes whatever the pedal says.

    float engineHealth = 100.0F;
    float fullEngineHealth = 100.0F;
    /// Front left, front right, rear left, rear right.
    List<Ref<WheelCollider>> wheels;
    List<float> wheelHealths = List<float>(wheelCount, fullWheelHealth);
    float maxBrakeTorque = 1500.0F;  ///< Newton metres at each wheel.

private:
    void OnCreate() override;
    void OnPhysicsStep() override;
    void OnFrame() override;

    float ForwardSpeed() const;
    void FeelCrash();
    void Steer();
    void DriveAndBrake();

    float driveForce = 7000.0F;  ///< Newtons from a standstill. It fades to nothing
    float topSpeed = 160.0F;     ///< at this many km/h, which drag keeps it from reaching,
    float topReverseSpeed = 35.0F;
    float steeringLock = 32.0F;  ///< Degrees. At speed the wheels turn no further than it takes to corner
    float cornering = 10.0F;     ///< at this many m/s².
    float steeringRate = 3.5F;   ///< From straight to full in one over this many seconds.
    float harmlessJolt = 4.0F;   ///< Metres per second lost at one blow;
    float crashDamage = 2.0F;    ///< each one more costs this much health.
    Event onCrash;
    List<Ref<SceneObject>> wheelModels;  ///< Posed like the wheels' hubs.

    Ref<RigidBody> body;
    Vec3 lastVelocity{0};
    float steered = 0.0F;
    float effort = 0.0F;
};

}  // namespace engine
