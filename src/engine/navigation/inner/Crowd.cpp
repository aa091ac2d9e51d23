/*
 * Runs the agents' frame. `Advance` first lets all walkers catch up with their objects, then takes
 * stock of the blockers, then walks the agents one by one, with `BlockersNear` telling what is
 * around each. `blockers` holds the walkers in list order and the obstacles behind them, so
 * `walkers` must not change between the stocktaking and the last walk.
 */
#include "engine/navigation/inner/Crowd.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/base/Log.h"

namespace engine::navigation {

Map* Crowd::GetMap() {
    // Set before the attempt, so a missing or damaged mesh is not tried again until `ForgetMap`.
    if (!std::exchange(mapSought, true)) {
        auto& assets = world.Use<Assets>();
        const std::string& scene = world.Use<Scenes>().Current();
        try {
            if (assets.Has<NavigationMesh>(scene)) map.emplace(*assets.Get<NavigationMesh>(scene));
        } catch (const Fault& fault) {
            LogError("{}", fault.what());
        }
    }
    return map ? &*map : nullptr;
}

void Crowd::ForgetMap() {
    // This comes first, since the walkers' corridors refer to polygons of the map that is about to
    // go.
    for (Walker* walker : walkers) walker->LeaveMesh();
    map.reset();
    mapSought = false;
}

void Crowd::Advance() {
    const float seconds = world.clock.delta;
    if (walkers.empty() || seconds <= 0) return;

    int walking = 0;
    for (Walker* walker : walkers) {
        walker->FollowObject(GetMap());
        if (walker->WantsToWalk()) ++walking;
    }
    if (walking == 0) return;

    // Twice what is needed in the long run, so that nobody waits for long.
    plansLeft = 1 + static_cast<int>(2 * static_cast<float>(walking) * seconds / Walker::planInterval);
    GatherBlockers(seconds);
    for (std::size_t i = 0; i < walkers.size(); ++i) {
        if (!walkers[i]->WantsToWalk()) continue;
        walkers[i]->Walk(GetMap(), seconds);
        // Those still to walk see where this one stands now.
        blockers[i] = walkers[i]->AsBlocker();
    }
}

void Crowd::GatherBlockers(float seconds) {
    blockers.clear();
    walkersByX.clear();
    walkerReach = 0;
    for (const Walker* walker : walkers) {
        const Blocker& blocker = blockers.emplace_back(walker->AsBlocker());
        // An index and not a pointer, since `blockers` may move as it grows.
        walkersByX.emplace_back(blocker.center.x, blockers.size() - 1);
        // `walkersByX` is not sorted again while walkers move, so the reach includes a frame's
        // travel: 0.9 at 1.5 m/s for 0.02 s makes 0.93.
        walkerReach = std::max(walkerReach, blocker.reach + walker->Speed() * seconds);
    }
    std::ranges::sort(walkersByX);

    for (const NavigationObstacle* obstacle : obstacles) {
        if (obstacle->IsCarried()) continue;
        for (const Ref<Collider>& collider : obstacle->Colliders()) {
            if (!collider || !collider->IsLive() || collider->IsTrigger()) continue;
            blockers.push_back(Blocker::Of(*collider));
        }
    }
}

std::span<const Blocker* const> Crowd::BlockersNear(const Walker& walker, Vec3 feet, float distance) {
    near.clear();
    const float band = distance + walkerReach;
    auto entry = std::ranges::lower_bound(walkersByX, std::pair(feet.x - band, std::size_t{0}));
    for (; entry != walkersByX.end() && entry->first < feet.x + band; ++entry) {
        const Blocker& other = blockers[entry->second];
        if (other.IsWithin(distance, feet) && walker.GivesWayTo(*other.walker)) near.push_back(&other);
    }
    for (const Blocker& obstacle : std::span(blockers).subspan(walkers.size())) {
        if (obstacle.IsWithin(distance, feet)) near.push_back(&obstacle);
    }
    return near;
}

}  // namespace engine::navigation
