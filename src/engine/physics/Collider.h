#pragma once

#include <memory>

#include "engine/physics/Shape.h"
#include "engine/world/Component.h"

namespace engine {

class RigidBody;

namespace physics {
struct Proxy;
}

/// A solid or a trigger volume. It follows its object's pose, scale and layer, and costs nothing while they
/// stay as they are.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    /// A trigger volume stops nothing; see `TriggerListener`.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on) { Change(trigger, on); }

    /// In its object's space.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 point) { Change(center, point); }

    /// 0 is ice. Where two colliders touch, theirs are multiplied.
    float Friction() const { return friction; }
    void SetFriction(float value) { Change(friction, value); }

    /// The rigid body on its object or the nearest one above, or none.
    RigidBody* Body() const;

    /// Before its object's scale.
    virtual Shape LocalShape() const = 0;

    /// The box around it in the world.
    Bounds WorldBounds() const;

protected:
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        Reshape();
    }

    void OnEnable() override;
    void OnDisable() override;
    void OnObjectChanged() override;

private:
    friend class RigidBody;

    void Reshape();
    void Refile();

    bool trigger = false;
    Vec3 center{0};
    float friction = 0.9F;
    std::unique_ptr<physics::Proxy> proxy;  ///< While live.
};

}  // namespace engine
