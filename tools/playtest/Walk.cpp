/*
 * Steers the player to an object or a spot by running frames of the session until a goal is met.
 * Both walks share one loop and differ in the goal they pass: a function that names the point to
 * head for, or nothing on arrival. It is asked again before every step, so a moving target is
 * followed.
 */
#include "playtest/Walk.h"

#include "engine/physics/Collider.h"
#include "game/Layers.h"
#include "playtest/Fight.h"
#include "playtest/Pilot.h"

namespace playtest {
namespace {

constexpr float reach = 1.2F;
constexpr float spotRadius = 0.3F;
constexpr float patience = 600.0F;  // seconds

// What is too big or too high to get within reach of its origin is reached by being pressed against it.
constexpr float touchingDistance = 0.6F;

/// Walks for as long as `goal` names a point.
void Follow(Session& session, Temper temper, FunctionRef<std::optional<Vec3>()> goal) {
    Pilot pilot(session);
    // The count falls by one each round, even one spent on a whole fight, since continue still
    // runs the decrement. The goal is asked before the count is checked, so arriving at the last
    // moment is no failure.
    for (int frames = session.FramesIn(patience); const std::optional<Vec3> point = goal(); --frames) {
        if (frames == 0)
            throw Fault("expected to get there, found the player at {}", ToText(Pilot::Position()));
        if (temper == Temper::fighting && SeesEnemy(session.GetWorld())) {
            pilot.Rest();
            Fight(session, Foes::inSight);
            continue;
        }
        const Vec3 corner = pilot.HeadFor(*point);
        pilot.LookAt({corner.x, Pilot::Eye().y, corner.z});
        session.RunFrames();
    }
    pilot.Rest();
}

bool HasReached(const SceneObject& target) {
    const Vec3 body = Pilot::Position();
    const auto* collider = target.Find<Collider>();
    const bool near = glm::distance(body, target.Position()) <= reach;
    if (!collider || !collider->IsLive()) return near;

    const Bounds box = collider->WorldBounds();
    // The clamp gives the point of the box nearest to the body, so the gap is 0 along each axis on
    // which the body lies within the box.
    const Vec3 gap = body - glm::clamp(body, box.min, box.max);
    if (target.Layer() == game::layers::volumes) return gap.x == 0 && gap.z == 0 && std::abs(gap.y) < reach;
    // The sides of a box 3 m wide are 1.5 m from its middle, more than the reach of 1.2 m.
    const bool outOfReach = box.Size().x > 2 * reach || box.Size().z > 2 * reach ||
                            std::abs(body.y - target.Position().y) > reach - spotRadius;
    return near || (outOfReach && glm::length(Vec2(gap.x, gap.z)) < touchingDistance);
}

}  // namespace

void Walk(Session& session, SceneObject& target, Temper temper) {
    const Ref<SceneObject> followed = target;
    // An object that was inactive from the start does not count as switched off, and is walked to.
    const bool wasActive = target.IsActiveInScene();
    Follow(session, temper, [&]() -> std::optional<Vec3> {
        // A volume may switch itself off, or end the scene, at the first touch.
        if (!followed || (wasActive && !followed->IsActiveInScene()) || HasReached(*followed))
            return std::nullopt;
        return followed->Layer() == game::layers::volumes ? MiddleOf(*followed) : followed->Position();
    });
}

void Walk(Session& session, Vec2 spot, Temper temper) {
    Follow(session, temper, [&]() -> std::optional<Vec3> {
        // The player's own height is used, so only the distance along the ground counts.
        const Vec3 point{spot.x, Pilot::Position().y, spot.y};
        return glm::distance(point, Pilot::Position()) > spotRadius ? std::optional(point) : std::nullopt;
    });
}

}  // namespace playtest
