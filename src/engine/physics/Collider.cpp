/*
 * Ties a collider to the physics simulation through a proxy that exists only while it is live.
 * Changes to the object or the collider are passed on through that proxy, and without one they
 * just stay in the fields until `OnEnable`.
 */
#include "engine/physics/Collider.h"

#include "engine/assets/Assets.h"
#include "engine/physics/inner/Simulation.h"

namespace engine {

void Collider::Describe(Type<Collider>& type) {
    type.PROPERTY(trigger, IsTrigger, SetTrigger).PROPERTY(center, Center, SetCenter);
    type.PROPERTY(friction, Friction, SetFriction);
}

Collider::Collider() = default;
Collider::~Collider() = default;

RigidBody* Collider::Body() const {
    // Without a proxy the search climbs from the object itself, so the nearest body wins.
    if (proxy) return proxy->body;
    for (const SceneObject* above = &Object(); above; above = above->Parent()) {
        if (auto* body = above->Find<RigidBody>()) return body;
    }
    return nullptr;
}

Bounds Collider::WorldBounds() const {
    const Pose& pose = Object().WorldPose();
    // Made afresh from the shape, so it needs no proxy; where no form results, the bounds are the
    // default ones.
    const physics::Form form = Use<Physics>().Inner().colliders.forms.Make(LocalShape().Scaled(pose.scale));
    return form ? physics::BoundsOf(*form, physics::PlaceAt(pose.Apply(center), pose.rotation)) : Bounds();
}

void Collider::OnEnable() {
    proxy = Use<Physics>().Inner().Add(*this);
    Reshape();
}

void Collider::OnDisable() {
    if (!proxy) return;
    // Must come before the removal, since `Reshape` does nothing once the proxy is gone.
    Reshape();
    physics::Simulation& simulation = proxy->simulation;
    simulation.Remove(std::move(proxy));
}

void Collider::OnObjectChanged() {
    if (proxy) proxy->simulation.Touch(*proxy);
}

void Collider::Reshape() {
    if (!proxy) return;
    proxy->simulation.Touch(*proxy);
    proxy->simulation.colliders.MarkReshaped(*proxy);
    if (proxy->body) proxy->body->Reshape();
}

void Collider::Refile() {
    if (proxy) proxy->simulation.Refile(*proxy);
}

}  // namespace engine
