/*
 * Finds which colliders enter, stay in or leave trigger volumes, and tells both sides. Step first
 * tests the changed colliders, which creates overlaps or stamps them with the step's number, and
 * then goes through the overlaps, where a missing stamp can mean an exit. Listeners are called in
 * that second pass alone, so nothing they do disturbs the tests of the same step. An overlap is
 * kept under the serials of its pair, the smaller first, so a test from either side finds it.
 */
#include "engine/physics/inner/Triggers.h"

#include "engine/physics/RigidBody.h"
#include "engine/physics/TriggerListener.h"

namespace engine::physics {
namespace {

/// Less than this in a step misses nothing worth a sweep; more than that is a jump, which crosses nothing.
constexpr float shortestSweep = 0.1F;
constexpr float longestSweep = 2.5F;

using Callback = void (TriggerListener::*)(Collider&);

// For convex proxies with a form only, since the cast is unchecked.
Probe ProbeOf(const Proxy& proxy) { return {static_cast<const btConvexShape&>(*proxy.form), proxy.place}; }

// A mesh cannot be the probe, so the pair is swapped if need be. Two meshes never touch.
bool Touch(const Proxy& a, const Proxy& b) {
    if (a.IsConvex()) return Nearest(ProbeOf(a), 0, b).has_value();
    return b.IsConvex() && Touch(b, a);
}

/// The way back to where it was at its last test, if something could hide along it.
std::optional<Course> TrailOf(const Proxy& proxy) {
    // A shift of 0.05 or of 3 leaves no trail, one of 1 does.
    if (!proxy.testedCenter || !proxy.IsConvex()) return std::nullopt;
    const Vec3 back = *proxy.testedCenter - proxy.Center();
    const float length = glm::length(back);
    if (length < shortestSweep || length > longestSweep) return std::nullopt;
    return Course{back / length, length};
}

void TellSide(Collider& side, Collider& other, Callback callback) {
    const auto tell = [&](TriggerListener& listener) { (listener.*callback)(other); };
    side.Object().Tell<TriggerListener>(tell);
    const RigidBody* body = side.Body();
    // A body on the collider's own object was reached by the first call already and must not hear
    // it twice.
    if (body && &body->Object() != &side.Object()) body->Object().Tell<TriggerListener>(tell);
}

}  // namespace

void Triggers::Step(std::span<Proxy* const> changed) {
    ++step;
    for (Proxy* proxy : changed) Test(*proxy);

    // Listeners may cause overlaps to be erased, so the loop runs over a copy of the keys and Tell
    // looks each one up again.
    telling.clear();
    for (const auto& [key, overlap] : overlaps) telling.push_back(key);
    for (const Key& key : telling) Tell(key);
}

void Triggers::Forget(const Proxy& proxy) {
    std::erase_if(overlaps, [&](const auto& entry) {
        return entry.second.volume == &proxy || entry.second.visitor == &proxy;
    });
}

void Triggers::ForgetStrangers(const Proxy& proxy) {
    std::erase_if(overlaps, [&](const auto& entry) {
        const Overlap& overlap = entry.second;
        return (overlap.volume == &proxy || overlap.visitor == &proxy) &&
               !Concern(*overlap.volume, *overlap.visitor);
    });
}

bool Triggers::Concern(const Proxy& a, const Proxy& b) const {
    const bool oneThing = &a.collider.Object() == &b.collider.Object() || (a.body && a.body == b.body);
    return !oneThing && (a.trigger || b.trigger) && meetings.Of(a.layer).Has(b.layer);
}

void Triggers::Test(Proxy& proxy) {
    // Taken before the centre is overwritten, or the trail would have no length.
    const std::optional<Course> trail = TrailOf(proxy);
    proxy.testedCenter = proxy.Center();
    proxy.testedStep = step;
    // Without a form it still counts as tested, so the overlaps it had end with an exit.
    if (!proxy.form) return;

    const LayerMask met = meetings.Of(proxy.layer);
    const Bounds region =
        trail ? BoundsAround(ProbeOf(proxy), 0, trail->direction * trail->length) : proxy.bounds;
    colliders.ForEachIn(
        region, {.solids = proxy.trigger ? met : LayerMask(), .volumes = met}, [&](Proxy& other) {
            if (!Concern(proxy, other)) return;
            const Key key = std::minmax(proxy.serial, other.serial);
            const bool touch = Touch(proxy, other);
            // Only a pair not yet overlapping is swept. A known one that no longer touches stays
            // unstamped, which Tell takes for an exit.
            if (!touch && (!trail || overlaps.contains(key) || !Sweep(ProbeOf(proxy), *trail, 0, other)))
                return;

            const auto [volume, visitor] =
                proxy.trigger ? std::pair(&proxy, &other) : std::pair(&other, &proxy);
            // A known overlap keeps its roles and its first step: entered in step 7 and seen in 8,
            // it is told as a stay.
            Overlap& overlap = overlaps.try_emplace(key, Overlap{volume, visitor, step}).first->second;
            overlap.seenStep = step;
            overlap.passing = !touch;
        });
}

void Triggers::Tell(const Key& key) {
    const auto found = overlaps.find(key);
    if (found == overlaps.end()) return;
    const Overlap& overlap = found->second;
    Collider& volume = overlap.volume->collider;
    Collider& visitor = overlap.visitor->collider;
    if (volume.Object().IsDoomed() || visitor.Object().IsDoomed()) return;

    Callback callback =
        overlap.enteredStep == step ? &TriggerListener::OnTriggerEnter : &TriggerListener::OnTriggerStay;
    const bool tested = overlap.volume->testedStep == step || overlap.visitor->testedStep == step;
    // With neither side tested nothing has moved, and the overlap stands without a new stamp. One
    // merely passed through ends even so: entered in step 5 and not seen in 6, it exits in 6.
    if ((tested || overlap.passing) && overlap.seenStep != step) {
        callback = &TriggerListener::OnTriggerExit;
        overlaps.erase(found);
    }
    // The volume first, since visitors like to switch it off.
    TellSide(volume, visitor, callback);
    TellSide(visitor, volume, callback);
}

}  // namespace engine::physics
