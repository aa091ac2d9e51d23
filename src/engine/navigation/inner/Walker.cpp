#include "engine/navigation/inner/Walker.h"

#include <utility>

#include "engine/navigation/inner/Avoidance.h"
#include "engine/navigation/inner/Crowd.h"
#include "engine/physics/Physics.h"
#include "engine/world/World.h"

namespace engine::navigation {
namespace {

/// A destination that has moved less than this needs no new plan; one within it is reached.
constexpr float closeEnough = 0.02F;
/// How far ahead a plan is straightened.
constexpr float shortcutReach = 20.0F;
/// The share of its speed that it keeps while it faces the wrong way.
constexpr float turningPace = 0.25F;
/// With less than this share between two plans, it counts as hemmed in.
constexpr float hemmedInPace = 0.3F;

/// The mesh only roughly follows the ground, which is looked for this far above and below it.
constexpr float groundReach = 0.6F;
/// The ground is taken to be a plane for this far from the last ray.
constexpr float footingReach = 0.15F;
/// The height of the normal of the steepest plane that is believed.
constexpr float steepestFooting = 0.65F;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// The next corners of a way. Detour drops one that it stands on.
template <std::size_t room>
struct Corners {
    Corners(dtPathCorridor& corridor, Map& map) {
        std::array<dtPolyRef, room> polygons{};
        count =
            corridor.findCorners(&points[0].x, flags.data(), polygons.data(), room, &map.query, &map.filter);
    }

    bool FirstIsLast() const { return count == 0 || (flags[0] & DT_STRAIGHTPATH_END) != 0; }

    std::array<Vec3, room> points{};
    std::array<unsigned char, room> flags{};
    int count;
};

}  // namespace

Walker::Walker(NavigationAgent& owner, Crowd& others) : agent(owner), crowd(others) {
    corridor.init(Map::longestWay + 1);
}

Vec3 Walker::MeshPoint() const {
    const float* point = corridor.getPos();
    return {point[0], point[1], point[2]};
}

void Walker::LeaveMesh() {
    onMesh = false;
    objectPosition.reset();
    footing.reset();
    plannedFor.reset();
    nextPlan = 0;
}

void Walker::FollowObject(const Map* map) {
    const Vec3 position = agent.Object().Position();
    if (position == objectPosition) return;
    LeaveMesh();
    objectPosition = position;
    feet = position - axis::up * agent.lift;
    if (!map || agent.roams) return;
    const std::optional<Spot> spot = map->Locate(feet, Map::standingReach);
    if (!spot) return;
    onMesh = true;
    corridor.reset(spot->polygon, &spot->point.x);
    PutFeetDown();
}

void Walker::Walk(Map* map, float seconds) {
    if (agent.roams) return Roam(seconds);
    if (!map) return;
    Plan(*map);
    if (!plannedFor) return;
    // No step may be long enough to pass through a thin door.
    const int steps = static_cast<int>(2 * agent.speed * seconds / agent.radius) + 1;
    const float stepSeconds = seconds / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        const Vec3 step = NextStep(*map, agent.speed * stepSeconds);
        if (step == Vec3(0)) return;
        Take(*map, step * std::max(Turn(Direction(step), stepSeconds), turningPace));
    }
}

void Walker::Roam(float seconds) {
    const Vec3 ahead = Level(*agent.destination - feet);
    const float length =
        std::min({agent.speed * seconds, agent.radius, glm::length(ahead) - agent.stoppingDistance});
    if (length <= 0) return;
    const Avoidance avoidance{crowd.BlockersNear(*this, feet, agent.radius + length), feet, agent.radius};
    const Vec3 step =
        avoidance.Adjust(Direction(ahead) * length * std::max(Turn(Direction(ahead), seconds), turningPace));

    const auto cast = [&](Vec3 from, Vec3 direction, float distance) {
        return crowd.world.Use<Physics>().CastRay(from + axis::up * groundReach, direction, distance,
                                                  crowd.groundLayers, TriggerVolumes::ignore);
    };
    if (step == Vec3(0) || cast(feet, step, agent.radius + length)) return;
    const std::optional<Hit> ground = cast(feet + step, -axis::up, 2 * groundReach);
    if (!ground) return;
    feet = ground->point;
    agent.Object().SetPosition(feet + axis::up * agent.lift);
    objectPosition = agent.Object().Position();
}

void Walker::Plan(Map& map) {
    const double now = crowd.world.clock.time;
    if (now < nextPlan || !crowd.MayPlan()) return;
    nextPlan = now + planInterval;

    const Vec3 destination = *agent.destination;
    // A search that fell short may get farther from the end of its way.
    const bool cutShort =
        !wayIsWhole && corridor.getPathCount() == 1 && plannedFrom != corridor.getFirstPoly();
    if (!plannedFor || cutShort || glm::distance(*plannedFor, destination) > closeEnough) {
        plannedFrom = corridor.getFirstPoly();
        const Way way = map.FindWay({plannedFrom, MeshPoint()}, destination);
        corridor.setCorridor(&way.end.x, way.polygons.data(), static_cast<int>(way.polygons.size()));
        plannedFor = destination;
        wayIsWhole = way.whole;
    }
    const Corners<3> corners(corridor, map);
    if (corners.count > 1)
        corridor.optimizePathVisibility(&corners.points[1].x, shortcutReach, &map.query, &map.filter);
    MeasureProgress(map);
}

void Walker::MeasureProgress(Map& map) {
    const Corners<32> corners(corridor, map);
    wayLeft = 0;
    Vec3 last = feet;
    for (const Vec3 corner : std::span(corners.points).first(static_cast<std::size_t>(corners.count)))
        wayLeft += glm::distance(std::exchange(last, corner), corner);
    hemmedIn =
        glm::distance(std::exchange(feetAtPlan, feet), feet) < hemmedInPace * agent.speed * planInterval;
}

Vec3 Walker::NextStep(Map& map, float length) {
    const Corners<3> corners(corridor, map);
    Vec3 ahead = corners.count > 0 ? Level(corners.points[0] - feet) : Vec3(0);
    if (corners.FirstIsLast()) {
        // With the end in sight it need not wait for the next plan to follow a destination that moves.
        if (wayIsWhole) ahead += Level(*agent.destination - *plannedFor);
        const float left = glm::length(ahead) - agent.stoppingDistance;
        length = left > closeEnough ? std::min(length, left) : 0;
    }
    return Direction(ahead) * length;
}

float Walker::Turn(Vec3 direction, float seconds) const {
    constexpr float unnoticed = 0.001F;  // radians
    SceneObject& object = agent.Object();
    const Vec3 forward = object.Forward();
    const float angle = std::atan2(glm::cross(forward, direction).y, glm::dot(forward, direction));
    const float most = glm::radians(agent.turnSpeed) * seconds;
    const float turn = std::clamp(angle, -most, most);
    if (std::abs(turn) > unnoticed) object.SetRotation(glm::angleAxis(turn, axis::up) * object.Rotation());
    return std::cos(angle - turn);
}

void Walker::Take(Map& map, Vec3 step) {
    const Avoidance avoidance{crowd.BlockersNear(*this, feet, agent.radius + glm::length(step)), feet,
                              agent.radius};
    const Vec3 adjusted = avoidance.Adjust(step);
    if (adjusted == Vec3(0)) return;

    const Vec3 before = MeshPoint();
    const Vec3 wanted = before + adjusted;
    corridor.movePosition(&wanted.x, &map.query, &map.filter);
    // A wall may have turned it into what it was avoiding.
    if (!avoidance.Allows(Level(MeshPoint() - before))) {
        corridor.movePosition(&before.x, &map.query, &map.filter);
        return;
    }
    PutFeetDown();
}

void Walker::PutFeetDown() {
    feet = MeshPoint();
    if (!footing || glm::length(Level(feet - footing->point)) > footingReach) {
        const std::optional<Hit> hit =
            crowd.world.Use<Physics>().CastRay(feet + axis::up * groundReach, -axis::up, 2 * groundReach,
                                               crowd.groundLayers, TriggerVolumes::ignore);
        footing = {hit ? hit->point : feet, hit && hit->normal.y > steepestFooting ? hit->normal : axis::up};
    }
    feet.y = footing->point.y - glm::dot(Level(feet - footing->point), footing->normal) / footing->normal.y;
    agent.Object().SetPosition(feet + axis::up * agent.lift);
    objectPosition = agent.Object().Position();
}

}  // namespace engine::navigation
