#pragma once

#include <vector>

#include "engine/physics/inner/Proxy.h"

namespace engine::physics {

/// Colliders that ride on the bones of one skeleton. They are searched as one box that holds them in any
/// pose, and are only looked at, and the skeleton only posed, by a search that reaches it.
struct Figure {
    /// Widens it for a member that is new or has a new shape.
    void MakeRoomFor(const Proxy& member);
    Bounds Around() const { return skeleton->Around(reach); }

    const Skeleton* skeleton;
    std::vector<Proxy*> members;
    float reach = 0;
    bool inCompany = false;  ///< At the last step, something that its members meet was near.
};

/// The bone that leads the object or one above it, or none.
const Skeleton::Joint* CarrierOf(const SceneObject& object);

}  // namespace engine::physics
