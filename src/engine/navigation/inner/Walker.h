#pragma once

#include <DetourPathCorridor.h>

#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/inner/Blocker.h"
#include "engine/navigation/inner/Map.h"

namespace engine::navigation {

class Crowd;

/// A live agent's place on the mesh, and its way.
class Walker {
public:
    static constexpr float planInterval = 0.5F;  // seconds

    Walker(NavigationAgent& owner, Crowd& others);

    bool IsOnMesh() const { return onMesh; }
    float Speed() const { return agent.speed; }
    bool WantsToWalk() const {
        return (onMesh || agent.roams) && !agent.stopped && agent.destination && agent.speed > 0;
    }
    Blocker AsBlocker() const { return Blocker::Standing(*this, feet, agent.radius); }
    /// To all, unless it is hemmed in: then who is nearer to the end goes first, or a doorway would jam.
    bool GivesWayTo(const Walker& other) const {
        return &other != this && !(hemmedIn && other.WantsToWalk() && wayLeft < other.wayLeft);
    }

    /// Finds its place anew if its object is not where it left it.
    void FollowObject(const Map* map);
    void LeaveMesh();
    /// Only one that roams can do without a map.
    void Walk(Map* map, float seconds);

private:
    /// The last answer to a ray, which holds for a few steps.
    struct Footing {
        Vec3 point;
        Vec3 normal;
    };

    void Roam(float seconds);
    void Plan(Map& map);
    void MeasureProgress(Map& map);
    /// The level step of at most `length` that it would take if it were alone.
    Vec3 NextStep(Map& map, float length);
    void Take(Map& map, Vec3 step);
    /// Returns the cosine of the angle that is left.
    float Turn(Vec3 direction, float seconds) const;
    void PutFeetDown();
    Vec3 MeshPoint() const;

    NavigationAgent& agent;
    Crowd& crowd;
    dtPathCorridor corridor;
    bool onMesh = false;
    Vec3 feet{0};
    std::optional<Vec3> objectPosition;  ///< As it left it.
    std::optional<Footing> footing;

    std::optional<Vec3> plannedFor;
    dtPolyRef plannedFrom = 0;
    bool wayIsWhole = false;
    double nextPlan = 0;
    float wayLeft = 0;  ///< Metres, at the last plan.
    Vec3 feetAtPlan{0};
    bool hemmedIn = false;
};

}  // namespace engine::navigation
