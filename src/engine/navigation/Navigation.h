#pragma once

#include <memory>
#include <vector>

#include "engine/physics/LayerMask.h"
#include "engine/world/Services.h"

namespace engine {

namespace navigation {
class Crowd;
}

/// Moves the agents, after the frame callbacks, and finds ways over the scene's navigation mesh.
class Navigation final : public Service {
public:
    explicit Navigation(World& world);
    ~Navigation() override;

    /// What feet stand on.
    void SetGroundLayers(LayerMask layers);

    /// The corners of the way, on the ground: first the point of the mesh nearest to `from`, last the one
    /// nearest to `to` that can be reached. Obstacles do not count. Empty if `from` is not near a mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);

    /// For the module's own components.
    navigation::Crowd& Inner() const { return *crowd; }

private:
    void OnAnimate() override;
    void OnSceneChange() override;

    std::unique_ptr<navigation::Crowd> crowd;
};

}  // namespace engine
