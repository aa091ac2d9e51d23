#include "game/core/Player/Weapons/ChainSaw_Chain_Move.h"

#include "engine/assets/Assets.h"

namespace game {

void ChainSaw_Chain_Move::Describe(Type<ChainSaw_Chain_Move>& type) {
    type.FIELD(waypoints).FIELD(chainSections).FIELD(moveSpeed).FIELD(waypointIndex).FIELD(i);
    type.OPERATION(Move);
}

void ChainSaw_Chain_Move::Move() {
    const float step = moveSpeed * DeltaTime();
    for (const Ref<SceneObject>& link : chainSections) {
        if (waypointIndex >= waypoints.Count()) {
            if (waypointIndex == waypoints.Count()) waypointIndex = 0;
            continue;
        }
        const Vec3 goal = waypoints[waypointIndex]->Position();
        const Vec3 way = goal - link->Position();
        // Decided before the move: far from the origin, a position read back is never exactly the one set.
        const bool arrives = glm::length(way) <= step;
        link->SetPosition(arrives ? goal : link->Position() + Direction(way) * step);
        if (arrives) ++waypointIndex;
    }
}

}  // namespace game
