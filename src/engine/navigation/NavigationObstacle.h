#pragma once

#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Marks something that opens, moves or vanishes. The colliders on its object and below are left out of the
/// navigation mesh, so paths lead through them; while they are live and solid, agents cannot pass.
class NavigationObstacle final : public Component {
public:
    static void Describe(Type<NavigationObstacle>& /*type*/) {}

    const std::vector<Ref<Collider>>& Colliders() const { return colliders; }
    /// It is part of a live agent, which then stands in for it.
    bool IsCarried() const { return carrier && carrier->IsLive(); }

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Ref<Collider>> colliders;
    Ref<Component> carrier;
};

}  // namespace engine
