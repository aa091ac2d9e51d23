#pragma once

#include <memory>
#include <optional>

#include "engine/world/Component.h"

namespace engine {

namespace navigation {
class Walker;
}

/// Walks its object over the scene's navigation mesh, round other agents and up to obstacles. Setting the
/// object's position puts it there. Off the mesh, or in a scene without one, it stands still.
class NavigationAgent final : public Component {
public:
    static void Describe(Type<NavigationAgent>& type);

    NavigationAgent();
    ~NavigationAgent() override;

    bool IsOnMesh() const;

    /// It goes as near as it can. May be set in every frame: the way is planned twice a second at most.
    std::optional<Vec3> destination;
    bool stopped = false;  ///< Others still walk round it.

    /// For land that is streamed in, and so has no mesh: it walks straight at its destination, as far as
    /// there is ground and no wall.
    bool roams = false;

    float speed = 1.5F;        ///< Metres per second.
    float turnSpeed = 240.0F;  ///< Degrees per second.
    float radius = 0.35F;      ///< Towards agents and obstacles, whatever its scale. Walls are baked in.
    float stoppingDistance = 0.0F;
    float lift = 0.0F;  ///< The height of its object's origin above the ground.

private:
    void Validate() const override;
    void OnEnable() override;
    void OnDisable() override;

    std::unique_ptr<navigation::Walker> walker;  ///< While live.
};

}  // namespace engine
