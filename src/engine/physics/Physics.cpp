/*
 * Turns each question into a Bullet shape or a ray with a filter of layers, and hands it to the
 * collider index inside the simulation. Casts give back the nearest hit, overlaps only whether
 * there was one.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/inner/Simulation.h"

namespace engine {
namespace {

// An empty mask shuts trigger volumes out, since the index searches only the layers that each mask
// names.
physics::Filter FilterFor(LayerMask layers, TriggerVolumes volumes) {
    return {.solids = layers, .volumes = volumes == TriggerVolumes::hit ? layers : LayerMask()};
}

}  // namespace

Physics::Physics() : simulation(std::make_unique<physics::Simulation>()) {}
Physics::~Physics() = default;

void Physics::SetMeetings(std::span<const LayerMeeting> meetings) {
    simulation->meetings = physics::Meetings(meetings);
}

std::optional<Hit> Physics::CastRay(Vec3 origin, Vec3 direction, float distance, LayerMask layers,
                                    TriggerVolumes volumes) {
    const physics::Course course{Direction(direction), distance};
    if (course.direction == Vec3(0) || distance <= 0) return std::nullopt;
    return simulation->colliders.Pierce(origin, course, FilterFor(layers, volumes));
}

// Two equal points give a length of 0, which CastRay answers with no hit.
std::optional<Hit> Physics::CastLine(Vec3 from, Vec3 to, LayerMask layers, TriggerVolumes volumes) {
    return CastRay(from, to - from, glm::distance(from, to), layers, volumes);
}

std::optional<Hit> Physics::CastSphere(Vec3 origin, float radius, Vec3 direction, float distance,
                                       LayerMask layers, TriggerVolumes volumes) {
    const btSphereShape sphere(radius);
    const physics::Probe probe{sphere, physics::PlaceAt(origin)};
    const physics::Filter filter = FilterFor(layers, volumes);
    // Looks for a touch at the start before it sweeps. The distance is then set to 0, because a
    // Hit tells how far the sphere has travelled.
    if (std::optional<Hit> touched = simulation->colliders.Nearest(probe, 0, filter)) {
        touched->distance = 0;
        return touched;
    }
    return simulation->colliders.Sweep(probe, {Direction(direction), distance}, 0, filter);
}

bool Physics::OverlapsSphere(Vec3 center, float radius, LayerMask layers) {
    const btSphereShape sphere(radius);
    return simulation->colliders.Nearest({sphere, physics::PlaceAt(center)}, 0, {.solids = layers})
        .has_value();
}

bool Physics::OverlapsCapsule(Vec3 start, Vec3 end, float radius, LayerMask layers) {
    // Bullet's height leaves out the caps, so the distance between their centres fits as it is.
    // Where they coincide there is no direction to look in, and the unturned capsule of height 0
    // is a sphere.
    const btCapsuleShapeZ capsule(radius, glm::distance(start, end));
    const physics::Probe probe{
        capsule,
        physics::PlaceAt((start + end) / 2.0F, LookRotation(end - start).value_or(Quat(1, 0, 0, 0)))};
    return simulation->colliders.Nearest(probe, 0, {.solids = layers}).has_value();
}

void Physics::OnPhysicsStep() { simulation->Step(); }
void Physics::OnSceneChange() { simulation->colliders.forms.ForgetModels(); }

}  // namespace engine
