/*
 * Each physics step compares the body's velocity with that of the step before to find crashes,
 * then turns the driver's wishes into wheel angles, drive torque and brake torque. The signed
 * speed along the vehicle's own forward direction decides whether the pedal drives or brakes, and
 * the engine's health whether there is any power. Each frame the wheel models take the pose of the
 * hubs. Steering relies on the front pair being first in the wheel list.
 */
#include "engine/vehicle/Vehicle.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

constexpr float kmhPerMetreASecond = 3.6F;
/// Metres per second below which the pedal changes from braking to driving the other way.
constexpr float crawl = 0.5F;
/// Shares of the full brake: without a pedal, and standing without one.
constexpr float coastingBrake = 0.05F;
constexpr float holdingBrake = 0.5F;

}  // namespace

void Vehicle::Describe(Type<Vehicle>& type) {
    type.FIELD(pedal).FIELD(steering).FIELD(parked).READ_ONLY(speed, Speed);
    type.FIELD(engineHealth).FIELD(fullEngineHealth).FIELD(wheels).FIELD(wheelHealths).FIELD(wheelModels);
    type.FIELD(maxBrakeTorque).FIELD(driveForce).FIELD(topSpeed).FIELD(topReverseSpeed);
    type.FIELD(steeringLock).FIELD(cornering).FIELD(steeringRate);
    type.FIELD(harmlessJolt).FIELD(crashDamage).FIELD(onCrash);
    type.FIELD(body).FIELD(lastVelocity).FIELD(steered).FIELD(effort);
    type.OPERATION(DamageEngine).OPERATION(FullRestore).OPERATION(AskForRestore);
}

void Vehicle::Validate() const {
    if (!Object().Find<RigidBody>()) throw Fault("a Vehicle needs a RigidBody on its object");
    if (wheels.Count() != wheelCount || wheelHealths.Count() != wheelCount)
        throw Fault("a Vehicle needs {} 'wheels' and as many 'wheelHealths'", wheelCount);
    // Both are divisors in DriveAndBrake.
    if (topSpeed <= 0 || topReverseSpeed <= 0) throw Fault("the top speeds must be above 0");
}

void Vehicle::OnCreate() { body = Object().Get<RigidBody>(); }

// Not the velocity's length: that of a parked vehicle holds one step's fall, which the springs then undo.
float Vehicle::ForwardSpeed() const { return glm::dot(body->Velocity(), Object().Forward()); }

float Vehicle::Speed() const { return std::abs(ForwardSpeed()) * kmhPerMetreASecond; }

void Vehicle::DamageEngine(float amount) { engineHealth = std::max(engineHealth - amount, 0.0F); }

void Vehicle::FullRestore() {
    engineHealth = fullEngineHealth;
    std::ranges::fill(wheelHealths, fullWheelHealth);
}

void Vehicle::PutAt(Vec3 position, Quat rotation) {
    Object().SetPosition(position);
    Object().SetRotation(rotation);
    // lastVelocity is zeroed too, or the next FeelCrash would take the stop for a blow: from 20
    // m/s it would cost (20 - 4) * 2 = 32 health at the defaults.
    body->SetVelocity(lastVelocity = Vec3(0));
    body->SetSpin(Vec3(0));
}

void Vehicle::AskForRestore() {
    Object().Tell<RestoreListener>([](RestoreListener& listener) { listener.OnRestoreAsked(); });
}

void Vehicle::OnPhysicsStep() {
    FeelCrash();
    Steer();
    DriveAndBrake();
}

void Vehicle::FeelCrash() {
    // Landing on its springs is no crash.
    const Vec3 lost = (std::exchange(lastVelocity, body->Velocity()) - body->Velocity()) * Vec3(1, 0, 1);
    // Losing 10 m/s at the defaults costs the engine (10 - 4) * 2 = 12 health and each struck
    // wheel 6.
    const float damage = (glm::length(lost) - harmlessJolt) * crashDamage;
    if (damage <= 0) return;
    DamageEngine(damage);
    for (int i = 0; i < wheelCount; ++i) {
        // The old velocity minus the new points towards the obstacle, so a wheel lying that way
        // from the object's origin is struck. A push from behind gives a vector to the rear.
        const bool struck = glm::dot(wheels[i]->Object().Position() - Object().Position(), lost) > 0;
        if (struck) wheelHealths[i] = std::max(wheelHealths[i] - damage / 2, 0.0F);
    }
    onCrash.Fire(*this);
}

void Vehicle::Steer() {
    const float wanted = std::clamp(steering, -1.0F, 1.0F);
    // Twice as fast back to the middle, as the wheels of a real one pull.
    const float reach = steeringRate * Clock::physicsStep * ((wanted - steered) * steered < 0 ? 2.0F : 1.0F);
    // At the default rate a step moves this by at most 0.07, or 0.14 towards the middle. The clamp
    // lands it exactly on the wanted value.
    steered += std::clamp(wanted - steered, -reach, reach);

    const float wheelbase =
        glm::distance(wheels[0]->Object().LocalPosition(), wheels[2]->Object().LocalPosition());
    const float speed = ForwardSpeed();
    // The tightest curve has the radius speed² / cornering, and the angle for it is atan(wheelbase
    // / radius). A wheelbase of 2.5 m at 20 m/s gives atan(25 / 400), about 3.6 degrees. At a
    // standstill atan2 gives 90 without a division by zero, and the lock caps it.
    const float lock = std::min(glm::degrees(std::atan2(wheelbase * cornering, speed * speed)), steeringLock);
    wheels[0]->steerAngle = wheels[1]->steerAngle = steered * lock;
}

void Vehicle::DriveAndBrake() {
    const float speed = ForwardSpeed();
    const float wanted = std::clamp(pedal, -1.0F, 1.0F);
    const bool against = std::abs(speed) > crawl && wanted * speed < 0;
    const float throttle = parked || against || !IsRunning() ? 0 : wanted;
    effort = std::abs(throttle);

    // Later lines outrank earlier ones: an opposing pedal replaces this share, a dead engine
    // raises it to at least half, and parking takes the full brake.
    float brake = std::abs(speed) > crawl ? coastingBrake : holdingBrake;
    if (against) brake = std::abs(wanted);
    if (!IsRunning()) brake = std::max(brake, holdingBrake);
    if (parked) brake = 1;

    // The pull fades with the square of this share: 80 of 160 km/h leaves 1 - 0.25 = 0.75 of it.
    // Beyond the top speed the max keeps it from turning backwards.
    const float ofTop = Speed() / (throttle > 0 ? topSpeed : topReverseSpeed);
    const float force = throttle * driveForce * std::max(1 - ofTop * ofTop, 0.0F);
    for (const Ref<WheelCollider>& wheel : wheels) {
        wheel->SetDriveTorque(force / wheelCount * wheel->radius);
        // Any throttle releases the brakes, so the two never work against each other.
        wheel->brakeTorque = throttle == 0 ? brake * maxBrakeTorque : 0;
    }
}

void Vehicle::OnFrame() {
    for (int i = 0; i < wheelModels.Count(); ++i) wheelModels[i]->SetLocalPose(wheels[i]->Hub());
}

}  // namespace engine
