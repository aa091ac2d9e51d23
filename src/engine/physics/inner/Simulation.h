#pragma once

#include "engine/physics/inner/Dynamics.h"
#include "engine/physics/inner/Triggers.h"

namespace engine::physics {

/// All that `Physics` keeps out of its header.
struct Simulation {
    std::unique_ptr<Proxy> Add(Collider& collider);
    void Remove(std::unique_ptr<Proxy> proxy);
    /// Takes note that something about the collider has changed.
    void Touch(Proxy& proxy);
    /// Files it anew, by its layer, its kind and the bone that carries it.
    void Refile(Proxy& proxy);

    void Step();

    Meetings meetings;
    ColliderIndex colliders;
    Dynamics dynamics{colliders, meetings};
    Triggers triggers{colliders, meetings};

private:
    void FollowChanges();

    long long enabled = 0;
    std::vector<Proxy*> changed;
};

}  // namespace engine::physics
