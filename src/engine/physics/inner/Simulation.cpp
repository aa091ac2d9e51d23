/*
 * Files each live collider as one Proxy that the index, the dynamics and the triggers share. A
 * step lets the dynamics follow what changed since the last one, runs them, gathers what they
 * moved, and hands all of it to the triggers.
 */
#include "engine/physics/inner/Simulation.h"

#include <algorithm>

namespace engine::physics {

std::unique_ptr<Proxy> Simulation::Add(Collider& collider) {
    auto proxy =
        std::make_unique<Proxy>(*this, collider, collider.Body(), ++enabled, collider.Object().Layer(),
                                collider.IsTrigger(), CarrierOf(collider.Object()));
    colliders.Add(*proxy);
    return proxy;
}

void Simulation::Remove(std::unique_ptr<Proxy> proxy) {
    // The proxy dies at the end of this call, so all three must let go of it first.
    colliders.Remove(*proxy);
    dynamics.Forget(*proxy);
    triggers.Forget(*proxy);
}

void Simulation::Touch(Proxy& proxy) {
    if (proxy.collider.Object().Layer() == proxy.layer && proxy.collider.IsTrigger() == proxy.trigger)
        return colliders.MarkStale(proxy);
    Refile(proxy);
}

void Simulation::Refile(Proxy& proxy) {
    colliders.Remove(proxy);
    dynamics.Forget(proxy);
    proxy.layer = proxy.collider.Object().Layer();
    proxy.carrier = CarrierOf(proxy.collider.Object());
    proxy.trigger = proxy.collider.IsTrigger();
    // Without a last centre the next test makes no sweep over ground covered under the old layer
    // or kind.
    proxy.testedCenter.reset();
    colliders.Add(proxy);
    triggers.ForgetStrangers(proxy);
}

void Simulation::FollowChanges() {
    // The list grows over two calls in a step, so the dynamics get just the part added by this
    // one.
    const std::size_t known = changed.size();
    colliders.TakeChanged(meetings.Sociable(), changed);
    for (Proxy* proxy : std::span(changed).subspan(known)) dynamics.Follow(*proxy);
}

void Simulation::Step() {
    changed.clear();
    FollowChanges();
    dynamics.Step();
    FollowChanges();
    colliders.TakeChangedOnBones(meetings, changed);

    // A collider changed both before and by the dynamics is listed twice. Sorting by serial brings
    // the two together for `unique`, and fixes the order of the tests.
    std::ranges::sort(changed, {}, &Proxy::serial);
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    triggers.Step(changed);
}

}  // namespace engine::physics
