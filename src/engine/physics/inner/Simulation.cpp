#include "engine/physics/inner/Simulation.h"

#include <algorithm>

namespace engine::physics {

std::unique_ptr<Proxy> Simulation::Add(Collider& collider) {
    auto proxy = std::make_unique<Proxy>(*this, collider, collider.Body(), ++enabled,
                                         collider.Object().Layer(), collider.IsTrigger());
    colliders.Add(*proxy);
    return proxy;
}

void Simulation::Remove(std::unique_ptr<Proxy> proxy) {
    colliders.Remove(*proxy);
    dynamics.Forget(*proxy);
    triggers.Forget(*proxy);
}

void Simulation::Touch(Proxy& proxy) {
    const int layer = proxy.collider.Object().Layer();
    if (layer == proxy.layer && proxy.collider.IsTrigger() == proxy.trigger)
        return colliders.MarkStale(proxy);

    colliders.Remove(proxy);
    dynamics.Forget(proxy);
    proxy.layer = layer;
    proxy.trigger = proxy.collider.IsTrigger();
    proxy.testedCenter.reset();
    colliders.Add(proxy);
    triggers.ForgetStrangers(proxy);
}

void Simulation::FollowChanges() {
    const std::size_t known = changed.size();
    colliders.TakeChanged(meetings.Sociable(), changed);
    for (Proxy* proxy : std::span(changed).subspan(known)) dynamics.Follow(*proxy);
}

void Simulation::Step() {
    changed.clear();
    FollowChanges();
    dynamics.Step();
    FollowChanges();

    std::ranges::sort(changed, {}, &Proxy::serial);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    triggers.Step(changed);
}

}  // namespace engine::physics
