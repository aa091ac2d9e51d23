/*
 * Gives the enemies their common tools: finding the player, dying once, counting and reporting
 * kills, turning, the health bar and leaving effects behind. `DoorVisitor` remembers the automatic
 * door whose volume an enemy has entered, so that a death inside can still be taken off that
 * door's count.
 */
#include "game/Enemies/Enemy.h"

#include <utility>

#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "game/core/Player/PlayerController.h"
#include "game/level/Objects/AutomaticDoor.h"
#include "game/level/PlayerStats.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr std::string_view doorTag = "Automatic Door";

}  // namespace

void Enemy::Describe(Type<Enemy>& type) { type.FIELD(deathState); }

Vec3 Enemy::PlayerPosition() { return PlayerController::instance->Object().Position(); }

bool Enemy::PlayerLives() { return !PlayerController::instance->deathState; }

// `exchange` sets the flag and hands back its old value, so merely asking marks the enemy as dead.
// Call it only when death is certain.
bool Enemy::BeginDying() { return !std::exchange(deathState, true); }

void Enemy::CountKill() {
    if (!PlayerStats::instance) return;
    ++PlayerStats::instance->amountEnemiesKilled;
    PlayerStats::instance->UpdatePlayerStats();
}

void Enemy::ReportKill(const std::string& enemyName) {
    AnalyticsEvents::instance->SendEnemyEvent("Kill_Enemy", enemyName);
}

void Enemy::TurnTowards(SceneObject& body, Vec3 point, float rate) const {
    const std::optional<Quat> facing = LookRotation(point - body.Position());
    if (!facing) return;
    // At rate 2 and a frame of 0.02 s, 4% of the remaining turn is made, so the turning slows as
    // the body comes to face the point.
    const Quat turned = Blend(body.Rotation(), *facing, rate * DeltaTime());
    body.SetRotation(Quat(turned.w, 0, turned.y, 0));
}

void Enemy::ShowHealth(SceneObject& panel, Image& bar, int health, int fullHealth) {
    if (panel.IsActiveInScene()) panel.LookAt(PlayerPosition());
    // The casts keep the fraction: 30 of 120 gives 0.25, where integer division would give 0.
    bar.fill = fullHealth > 0 ? static_cast<float>(health) / static_cast<float>(fullHealth) : 0;
}

SceneObject* Enemy::Leave(const Asset<Template>& effect, const SceneObject& place) const {
    return effect ? &Use<Scenes>().Spawn(effect, place.Position(), place.Rotation()) : nullptr;
}

void DoorVisitor::LeaveDoorCount() const {
    auto* door = currentCollider ? currentCollider->Object().Find<AutomaticDoor>() : nullptr;
    if (door && door->numberState > 0) --door->numberState;
}

void DoorVisitor::OnTriggerEnter(Collider& other) {
    if (other.HasTag(doorTag)) currentCollider = other;
}

void DoorVisitor::OnTriggerExit(Collider& other) {
    if (other.HasTag(doorTag)) currentCollider = nullptr;
}

}  // namespace game
