#include "engine/physics/inner/Dynamics.h"

#include <algorithm>

#include "engine/world/Clock.h"

namespace engine::physics {
namespace {

/// A chain of joints needs more passes of the solver than a loose thing does.
constexpr int usualPasses = 10;
constexpr int ragdollPasses = 20;

/// Bullet's pools would take 4 MB at their usual size, and it turns to the heap when they run out.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 256;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 256;
    return info;
}

}  // namespace

Dynamics::Dynamics(ColliderIndex& index, const Meetings& layers)
    : colliders(index), meetings(layers), configuration(SmallPools()) {
    world.setForceUpdateAllAabbs(false);
    world.getPairCache()->setOverlapFilterCallback(this);
    // Else a small body would keep its contact points only within a fraction of a millimetre, and jitter.
    dispatcher.setDispatcherFlags(0);
    // The shape of Bullet's tree depends on addresses, and with it the order in which pairs are found.
    // Sorting them, and dropping all stale ones at every step, keeps that out of the results.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
    broadphase.m_cupdates = 100;
}

bool Dynamics::needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const {
    const auto& a = *static_cast<const btCollisionObject*>(first->m_clientObject);
    const auto& b = *static_cast<const btCollisionObject*>(second->m_clientObject);
    return !(a.isStaticObject() && b.isStaticObject()) && meetings.Of(a.getUserIndex()).Has(b.getUserIndex());
}

std::unique_ptr<Motion> Dynamics::Start(RigidBody& body) {
    auto motion = std::make_unique<Motion>(body, world);
    motions.insert(std::ranges::upper_bound(motions, motion->Depth(), {}, &Motion::Depth), motion.get());
    if (motion->Joint()) RagdollOf(*motion).Add(*motion);
    return motion;
}

void Dynamics::Stop(std::unique_ptr<Motion> motion) {
    std::erase(motions, motion.get());
    if (motion->Joint()) RagdollOf(*motion).Remove(*motion);
    ragdolls.remove_if(std::mem_fn(&Ragdoll::IsEmpty));
    WakeAround(motion->Body());
}

Ragdoll& Dynamics::RagdollOf(const Motion& limb) {
    const Skeleton& skeleton = limb.Joint()->GetSkeleton();
    for (Ragdoll& ragdoll : ragdolls) {
        if (&ragdoll.GetSkeleton() == &skeleton) return ragdoll;
    }
    return ragdolls.emplace_back(skeleton, world);
}

void Dynamics::WakeAround(const btCollisionObject& object) {
    if (!object.getBroadphaseHandle()) return;
    const LayerMask met = meetings.Of(object.getUserIndex());
    for (Motion* motion : motions) {
        if (met.Has(motion->Layer())) motion->WakeIfNear(object);
    }
}

void Dynamics::Follow(Proxy& proxy) {
    const bool wanted = proxy.form && !proxy.trigger && !(proxy.body && proxy.body->IsSimulated());
    if (proxy.obstacle && (!wanted || proxy.obstacle->form != proxy.form)) Forget(proxy);
    if (!wanted) return;

    if (proxy.obstacle) {
        WakeAround(*proxy.obstacle);
        proxy.obstacle->setWorldTransform(proxy.place);
        world.updateSingleAabb(proxy.obstacle.get());
    } else {
        proxy.obstacle = std::make_unique<Obstacle>();
        proxy.obstacle->form = proxy.form;
        proxy.obstacle->setCollisionShape(proxy.form.get());
        proxy.obstacle->setWorldTransform(proxy.place);
        proxy.obstacle->setUserIndex(proxy.layer);
        proxy.obstacle->setActivationState(ISLAND_SLEEPING);
        world.addCollisionObject(proxy.obstacle.get());
    }
    proxy.obstacle->setFriction(proxy.collider.Friction());
}

void Dynamics::Forget(Proxy& proxy) {
    if (!proxy.obstacle) return;
    WakeAround(*proxy.obstacle);
    world.removeCollisionObject(proxy.obstacle.get());
    proxy.obstacle.reset();
}

void Dynamics::Step() {
    if (std::ranges::all_of(motions, &Motion::IsAsleep)) return;
    for (Motion* motion : motions) motion->BeforeStep(colliders, meetings.Of(motion->Layer()));
    for (Ragdoll& ragdoll : ragdolls) ragdoll.BeforeStep();
    world.getSolverInfo().m_numIterations = ragdolls.empty() ? usualPasses : ragdollPasses;
    broadphase.m_cid = 0;
    world.stepSimulation(Clock::physicsStep, 0);
    for (Motion* motion : motions) motion->AfterStep(colliders, meetings.Of(motion->Layer()));
}

}  // namespace engine::physics
