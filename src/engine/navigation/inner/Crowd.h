#pragma once

#include "engine/navigation/NavigationObstacle.h"
#include "engine/navigation/inner/Walker.h"
#include "engine/physics/LayerMask.h"

namespace engine::navigation {

/// The live agents and obstacles, and the map that they share. Agents move one after another, oldest first.
class Crowd {
public:
    explicit Crowd(World& owner) : world(owner) {}

    /// Loaded when first asked for. None in a scene without a mesh, or with a damaged one, which is logged.
    Map* GetMap();
    void ForgetMap();
    void Advance();

    /// A frame has time for only a few plans. Who is refused asks again, which staggers them for good.
    bool MayPlan() { return plansLeft-- > 0; }
    /// What a walker has to mind within `distance`. Good until the next call.
    std::span<const Blocker* const> BlockersNear(const Walker& walker, Vec3 feet, float distance);

    World& world;
    LayerMask groundLayers = LayerMask::All();
    std::vector<Walker*> walkers;
    std::vector<const NavigationObstacle*> obstacles;

private:
    void GatherBlockers(float seconds);

    std::optional<Map> map;
    bool mapSought = false;
    int plansLeft = 0;
    std::vector<Blocker> blockers;  ///< The walkers in their order, then the obstacles' colliders.
    std::vector<std::pair<float, std::size_t>> walkersByX;  ///< As they stood when the frame began.
    float walkerReach = 0;  ///< The farthest that any of them extends from there during the frame.
    std::vector<const Blocker*> near;
};

}  // namespace engine::navigation
