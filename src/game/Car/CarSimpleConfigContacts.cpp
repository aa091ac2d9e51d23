/*
 * Handles what the car touches. Each physics step probes the ground below and sets the body's
 * drag, while trigger contacts are sorted by tag into barrels, zombies and road marks. Hits on
 * barrels and zombies count only above a set speed, and each road mark works once, moving the
 * window of loaded road chunks forward and reporting to the analytics.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/Scenes.h"
#include "engine/physics/Physics.h"
#include "game/Car/Barrel.h"
#include "game/Car/CarSimpleConfig.h"
#include "game/Car/RoadChunkSpawner.h"
#include "game/Enemies/Zombie.h"
#include "game/level/PlayerStats.h"
#include "game/services/AnalyticsEvents.h"

namespace game {
namespace {

constexpr float probeLength = 2.0F;
constexpr float pavedDrag = 0.05F;

/// A ragdoll does not touch the car, so it is given the blow by hand: up over the bonnet, and along.
void Fling(SceneObject& body, Vec3 carVelocity) {
    constexpr float along = 0.75F;
    constexpr float upwards = 0.25F;
    constexpr float tumble = 0.3F;  // radians for each metre that the car goes
    // At 20 m/s this gives 15 along and 5 upwards, with a spin of 6 radians per second.
    const Vec3 velocity = carVelocity * along + axis::up * (glm::length(carVelocity) * upwards);
    const Vec3 spin = glm::cross(carVelocity, axis::up) * tumble;
    const Vec3 hips = body.Position() + axis::up;
    for (RigidBody* limb : body.FindAllInTree<RigidBody>()) {
        // Adding the spin's cross product moves the limbs as one turning body. In that example a
        // limb 1 m above the hips goes along at 9 m/s and one 1 m below at 21.
        limb->SetVelocity(velocity + glm::cross(spin, limb->Object().Position() - hips));
        limb->SetSpin(spin);
    }
}

}  // namespace

void CarSimpleConfig::OnPhysicsStep() {
    if (!enableRaycast) return;
    // The ray follows the car's own down direction, not the world's. When it hits nothing, the
    // last drag stays.
    const std::optional<Hit> hit = Use<Physics>().CastRay(raycastStartPoint->Position(), -Object().Up(),
                                                          probeLength, interactableLayers);
    if (hit) carRigidbody->drag = hit->collider->HasTag("vCement") ? pavedDrag : rigidbodyDragForRoadside;
}

void CarSimpleConfig::OnTriggerEnter(Collider& other) {
    Ram(other);
    RunOver(other);
    PassMark(other);
}

void CarSimpleConfig::Ram(Collider& other) {
    if (!other.HasTag("Barrel") || carController->Speed() <= static_cast<float>(speedForDamage)) return;
    // Changing the tag first keeps a second contact from blowing up the same barrel while its
    // broken form loads.
    other.Object().SetTag("Untagged");
    other.Object().Get<Barrel>().Explode();
    carController->DamageEngine(static_cast<float>(barrelDamage));
}

void CarSimpleConfig::RunOver(Collider& other) {
    // `OnTriggerStay` comes here too, so a zombie touched slowly is still run over if the car then
    // speeds up.
    if (!other.HasTag("Zombie") || carController->Speed() <= static_cast<float>(speedForZombieDeath)) return;
    auto& zombie = other.Object().Get<Zombie>();
    zombie.amountHealth = 0;
    zombie.Death();
    Fling(zombie.Object(), carRigidbody->Velocity());
    BloodVFXSpawn(zombie.Object());
    PlayerStats::instance->UpdatePlayerStats();
}

Task CarSimpleConfig::BloodVFXSpawn(Ref<SceneObject> zombie) {
    const Load<Template> load = handleBlood = Use<Assets>().Request(bloodPrefab);
    co_await load;
    // The zombie may be gone by the time the load ends, so the reference is tested after the wait.
    if (load.Result() && zombie) Use<Scenes>().Spawn(load.Result(), zombie->Position(), zombie->Rotation());
}

void CarSimpleConfig::PassMark(const Collider& other) {
    // Entries 0 to 4 belong to marks 1 to 5, and entry 5 to the finish.
    const auto firstTime = [&](int entry) { return !std::exchange(roadTriggersStates[entry], true); };
    for (int mark = 1; mark <= chunkMarks; ++mark) {
        // The tag must be tested first, because `firstTime` sets the flag as it asks.
        if (!other.HasTag(fmt::format("Road Chunk Spawn {}", mark)) || !firstTime(mark - 1)) continue;
        // Mark 3 removes chunk 2, asks for chunk 4, and swaps back collider 1 for 2, counted from
        // 0. Mark 1 only asks for chunk 2.
        if (mark > 1) RoadChunkSpawner::instance->DestroyChunk(mark - 1);
        RoadChunkSpawner::instance->SpawnChunk(mark + 1);
        if (mark > 1) {
            backColliders[mark - 2]->SetActive(false);
            backColliders[mark - 1]->SetActive(true);
        }
        AnalyticsEvents::instance->SendRoadEvent(fmt::format("On_Road_Chunk_Spawn_{}", mark));
    }
    if (other.HasTag("Road Finish") && firstTime(chunkMarks))
        AnalyticsEvents::instance->SendLevelEvent("Ended_Level", "Road_1");
}

}  // namespace game
