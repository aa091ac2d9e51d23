/*
 * Fights by choosing afresh, on each pass of one loop, the nearest hit box worth attacking and
 * working a Pilot's two fingers at it. A pass either goes to healing or arming, or it stands or
 * walks, turns the view, runs a frame and taps the shot button when the player's state allows.
 * SeesEnemy uses the same search, so both agree on what counts as an enemy in sight.
 */
#include "playtest/Fight.h"

#include "engine/physics/Physics.h"
#include "engine/ui/Inspection.h"
#include "game/Enemies/Enemy.h"
#include "game/Enemies/EnemyPart.h"
#include "game/Layers.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"
#include "playtest/Backpack.h"
#include "playtest/Pilot.h"

namespace playtest {
namespace {

using namespace game;  // NOLINT(google-build-using-namespace)

constexpr float nearDistance = 10.0F;
constexpr float strikingDistance = 1.2F;  // over the ground
constexpr float patience = 300.0F;        // seconds
constexpr int lowHealth = 35;

bool IsInSight(World& world, Vec3 point) {
    const LayerMask walls{layers::world, layers::used, layers::floors, layers::barricades};
    return !world.Use<Physics>().CastLine(Pilot::Eye(), point, walls, TriggerVolumes::ignore);
}

/// None for what is rooted to its place, and neither sleeps nor wakes.
std::optional<bool> IsAwake(Enemy& enemy) {
    // A class without this field gives none, not false: NearestTarget takes that as awake, but
    // then asks for a clear line to it.
    if (!enemy.Class().type->HasField("activeState")) return std::nullopt;
    bool awake = false;
    enemy.Enter("activeState", Access::read, [&](Place place) { awake = std::get<bool>(place.Get()); });
    return awake;
}

/// The hit box to go for: the biggest that takes damage, which is the easiest to keep in the sights.
SceneObject* WeakSpotOf(Enemy& enemy) {
    SceneObject* best = nullptr;
    float bestSize = 0;
    for (const EnemyPart* part : enemy.Object().FindAllInTree<EnemyPart>()) {
        const auto* collider = part->Object().Find<Collider>();
        if (!collider || !collider->IsLive()) continue;
        const Vec3 size = collider->WorldBounds().Size();
        // A `full` box counts for a hundredth of its volume, so it wins only when nothing better
        // is live: one of 2 cubic metres is worth 0.02 and loses to a 0.3 m cube at 0.027.
        const float worth =
            size.x * size.y * size.z * (part->thisEnemyPart == EnemyPart::EnemyParts::full ? 0.01F : 1);
        if (worth > bestSize) best = &part->Object();
        bestSize = std::max(bestSize, worth);
    }
    return best;
}

SceneObject* NearestTarget(World& world, Foes foes) {
    SceneObject* nearest = nullptr;
    float least = nearDistance;
    for (Enemy* enemy : world.Root().FindAllInTree<Enemy>()) {
        const float distance = glm::distance(enemy->Object().Position(), Pilot::Position());
        if (distance >= least || !enemy->IsLive() || enemy->IsDead()) continue;
        const std::optional<bool> awake = IsAwake(*enemy);
        SceneObject* spot = awake.value_or(true) ? WeakSpotOf(*enemy) : nullptr;
        // With Foes::near an awake enemy counts even behind a wall, while one with no waking state
        // must be in sight in both modes.
        if (!spot || ((foes == Foes::inSight || !awake) && !IsInSight(world, MiddleOf(*spot)))) continue;
        nearest = spot;
        least = distance;
    }
    return nearest;
}

/// Taps the button if it shows; the tap runs two frames.
void TapIfShown(Session& session, std::string_view name) {
    // A missing or covered button is passed over here, since Press would raise a Fault for it.
    const SceneObject* button = session.GetWorld().FindByName(name);
    if (button && FindFingerSpot(*button).pixel) Press(session, *button);
}

}  // namespace

bool SeesEnemy(World& world) { return NearestTarget(world, Foes::inSight) != nullptr; }

void Fight(Session& session, Foes foes) {
    World& world = session.GetWorld();
    const double deadline = world.clock.realTime + patience;
    Pilot pilot(session);
    while (const Ref<SceneObject> target = NearestTarget(world, foes)) {
        if (world.clock.realTime > deadline)
            throw Fault("expected to win, found {} alive", target->FullPath());
        const PlayerInventory& inventory = *PlayerInventory::instance;
        const bool crawler = target->Get<EnemyPart>().thisEnemy == EnemyPart::Enemies::snailfreak;
        // Arm is not asked once Heal has returned true. Either one restarts the pass, so the
        // target is looked up again before anything is done about it.
        if ((inventory.amountHealth < lowHealth && Heal(session)) || Arm(session, crawler)) continue;

        const Vec3 middle = MiddleOf(*target);
        const Vec3 way = target->Position() - Pilot::Position();
        // Height is left out: a target 0.9 m across, 0.7 m ahead and 0.5 m up is 1.14 m away over
        // the ground, within reach, though 1.24 m in a straight line.
        const bool inRange = inventory.HeldGun() || glm::length(Vec2(way.x, way.z)) < strikingDistance;
        if (inRange && IsInSight(world, middle)) {
            // Standing also clears the pilot's record of progress, so a long exchange from one
            // spot is not taken for being stuck.
            pilot.Stand();
        } else {
            pilot.HeadFor(middle);
        }
        pilot.LookAt(middle);
        session.RunFrames();
        if (PlayerTrigger::instance->gunpointState && !PlayerTrigger::instance->attackState) {
            TapIfShown(session, "Shot Button");
        }
    }
    pilot.Rest();
}

}  // namespace playtest
