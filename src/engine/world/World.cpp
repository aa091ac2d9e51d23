/*
 * Runs one world: it turns the host's real seconds into clock time, drives the phases of a frame
 * in a fixed order, and searches and hashes the object tree. Object callbacks go through the
 * lifecycle, the services are told of each stage by member function, and the scheduler reads the
 * same clock that the frame has just advanced. The tree hangs from a root that is itself never a
 * search result of the recursive search.
 */
#include "engine/world/World.h"

#include <algorithm>
#include <utility>

#include "engine/base/Hash.h"
#include "engine/world/Lifecycle.h"
#include "engine/world/Scheduler.h"

namespace engine {
namespace {

// Goes depth first and tests a parent before its children, which makes the match the first in the
// tree's order.
SceneObject* FindBelow(const SceneObject& parent, bool activeOnly,
                       FunctionRef<bool(const SceneObject&)> matches) {
    for (const auto& child : parent.Children()) {
        // Skipping here drops the whole subtree, not just the child.
        if (activeOnly && (!child->IsActiveInScene() || child->IsDoomed())) continue;
        if (matches(*child)) return child.get();
        if (SceneObject* found = FindBelow(*child, activeOnly, matches)) return found;
    }
    return nullptr;
}

}  // namespace

// Members are built in the order of their declaration, so the clock exists before the scheduler
// takes it. The root is built while the lifecycle is still null, so it is woken only in the body.
World::World(std::uint64_t seed)
    : dice(seed),
      root(std::make_unique<SceneObject>(*this)),
      lifecycle(std::make_unique<Lifecycle>()),
      scheduler(std::make_unique<Scheduler>(clock)) {
    root->Wake();
}

// Clearing must come first: members are destroyed in reverse order, so the scheduler and the
// lifecycle are gone before the root.
World::~World() { lifecycle->Clear(*root, true); }

void World::RunFrame(float realSeconds) {
    ++clock.frame;
    // A negative or NaN length fails the comparison and counts as 0.
    const float handed = realSeconds > 0 ? realSeconds : 0.0F;
    clock.wallTime += handed;
    // Time spent away is neither play nor rest: the frame that returns counts as long as the one before it.
    if (!std::exchange(away, false)) clock.realDelta = handed;
    // The cap comes before the scale, so at scale 2 a long frame moves game time by twice
    // `longestFrame`. At scale 0 game time stands still while real time goes on.
    clock.delta = std::min(clock.realDelta, Clock::longestFrame) * clock.scale;
    clock.realTime += clock.realDelta;
    clock.time += clock.delta;

    services.Tell(&Service::OnFrameBegin);
    RunStarts();
    services.Tell(&Service::OnInput);
    RunPhysicsSteps();
    lifecycle->RunFrame();
    scheduler->Run();
    // Starts that came due during the frame callbacks and routines run before the animation and
    // after-frame phases.
    RunStarts();
    services.Tell(&Service::OnAnimate);
    lifecycle->RunAfterFrame();
    lifecycle->Reap();
    services.Tell(&Service::OnFrameEnd);
}

void World::EnterBackground() {
    away = true;
    services.Tell(&Service::OnBackground);
}

void World::RunPhysicsSteps() {
    // The remainder carries over to the next frame. If a step were 0.02 s, a frame of 0.05 s would
    // run two steps and keep 0.01 s.
    unsteppedTime += clock.delta;
    while (unsteppedTime >= Clock::physicsStep) {
        unsteppedTime -= Clock::physicsStep;
        lifecycle->RunPhysicsStep();
        services.Tell(&Service::OnPhysicsStep);
    }
}

void World::ReplaceScene(SceneObject& next) {
    // The old objects go before the services hear of the change, and the new ones are adopted only
    // after that.
    lifecycle->Clear(*root, false);
    services.Tell(&Service::OnSceneChange);
    lifecycle->Adopt(*root, next);
    RunStarts();
}

void World::RunStarts() { lifecycle->RunStarts(); }

SceneObject* World::FindActive(FunctionRef<bool(const SceneObject&)> matches) const {
    return FindBelow(*root, true, matches);
}

SceneObject* World::FindByName(std::string_view pathEnd) const {
    return FindActive([&](const SceneObject& object) { return object.PathEndsWith(pathEnd); });
}

SceneObject* World::FindByTag(std::string_view tag) const {
    return FindActive([&](const SceneObject& object) { return object.HasTag(tag); });
}

std::vector<SceneObject*> World::FindAllByTag(std::string_view tag) const {
    std::vector<SceneObject*> all;
    root->ForEachInTree([&](SceneObject& object) {
        if (object.IsActiveInScene() && !object.IsDoomed() && object.HasTag(tag)) all.push_back(&object);
    });
    return all;
}

Component* World::FindByClass(const ComponentClass& componentClass) const {
    // Both the function and its result may be null, and then the tree is searched, inactive and
    // doomed objects included.
    if (Component* instance = componentClass.instance ? componentClass.instance() : nullptr) return instance;
    const SceneObject* found = FindBelow(
        *root, false, [&](const SceneObject& object) { return object.Find(componentClass) != nullptr; });
    return found ? found->Find(componentClass) : nullptr;
}

std::string World::Hash() const {
    Hasher hasher;
    root->ForEachInTree([&](const SceneObject& object) {
        // The order of the additions and of the tree is part of the result. The clock and the dice
        // are not in it.
        hasher.Add(object.Name()).Add(object.Tag()).AddBits(object.Layer());
        hasher.AddBits(object.IsActive()).AddBits(object.LocalPose());
        for (const auto& component : object.Components())
            component->Reflect().Hash(hasher.AddBits(component->Enabled()));
    });
    return hasher.Hex();
}

}  // namespace engine
