#pragma once

#include <vector>

#include "engine/world/SceneObject.h"

namespace engine {

/// Runs the components' callbacks. Any callback may activate, spawn or doom anything, so each transition
/// compares what is with what should be at the moment of the call, and nothing is freed before `Reap`.
class Lifecycle {
public:
    /// After a change to what decides whether they are active or live.
    void Refresh(SceneObject& object);
    void Refresh(Component& component);

    void RunStarts();
    void RunPhysicsStep() { Run(stepping, Component::physicsSteps, &Component::OnPhysicsStep); }
    void RunFrame() { Run(framing, Component::frames, &Component::OnFrame); }
    void RunAfterFrame() { Run(afterFraming, Component::afterFrames, &Component::OnAfterFrame); }

    void Doom(SceneObject& object);
    /// Destroys what is doomed.
    void Reap();

    /// Destroys the objects at the top of the scene, persistent ones only if `all`.
    void Clear(SceneObject& root, bool all);
    /// Moves the children of the dormant root `from` into the scene, and wakes them together.
    void Adopt(SceneObject& root, SceneObject& from);

private:
    void MarkActivity(SceneObject& object, std::vector<Component*>& affected);
    void Settle(const std::vector<Component*>& affected);
    void Run(std::vector<Component*>& list, Component::Interest interest, void (Component::*callback)());

    std::vector<Ref<Component>> starting;
    std::vector<Component*> stepping;
    std::vector<Component*> framing;
    std::vector<Component*> afterFraming;
    std::vector<SceneObject*> doomed;
};

}  // namespace engine
