#pragma once

#include <memory>

#include "engine/world/Component.h"

namespace engine {

class Collider;

namespace physics {
class Motion;
}

/// Lets gravity, forces and contacts move its object. Its form is that of the solid colliders on the object
/// and below it, down to the next rigid body. Setting the object's pose puts it there, at the same velocity.
/// On the bones of a `Skeleton`, the bodies that are not kinematic make a ragdoll.
class RigidBody final : public Component {
public:
    static void Describe(Type<RigidBody>& type);

    RigidBody();
    ~RigidBody() override;

    /// Kilograms.
    float Mass() const { return mass; }
    void SetMass(float kilograms);

    bool HasGravity() const { return gravity; }
    void SetGravity(bool on);

    /// A kinematic body is moved only by its object, takes no forces and costs nothing.
    bool IsKinematic() const { return kinematic; }
    void SetKinematic(bool on);

    /// Live and not kinematic.
    bool IsSimulated() const { return motion != nullptr; }
    /// It has come to rest, and costs nothing until something disturbs it.
    bool IsAsleep() const;

    /// Metres and radians per second, in the world.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value);
    Vec3 Spin() const { return spin; }
    void SetSpin(Vec3 value);

    /// Newtons at its centre of mass, for the length of one physics step.
    void AddForce(Vec3 force);
    /// Newton seconds at its centre of mass.
    void AddImpulse(Vec3 impulse);

    /// Each step divides the velocity, or the spin, by 1 + drag x the step's length.
    float drag = 0.0F;
    float spinDrag = 0.05F;
    bool upright = false;  ///< Contacts do not turn it.

private:
    friend class Collider;
    friend class WheelCollider;
    friend class physics::Motion;

    void OnEnable() override { Refresh(); }
    void OnDisable() override { Refresh(); }
    void OnObjectChanged() override;

    void Refresh();
    void Reshape();
    void Wake();

    float mass = 1.0F;
    bool gravity = true;
    bool kinematic = false;
    Vec3 velocity{0};
    Vec3 spin{0};
    std::unique_ptr<physics::Motion> motion;
};

}  // namespace engine
