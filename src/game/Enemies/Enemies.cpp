/*
 * Remembers where the level's zombies stood and puts the living ones back there, or switches their
 * `activeState` together. The saved lists run parallel to `enemies`, so one slot number means the
 * same zombie in all three.
 */
#include "game/Enemies/Enemies.h"

#include "engine/assets/Assets.h"
#include "game/Enemies/Zombie.h"
#include "game/Singleton.h"

namespace game {

void Enemies::Describe(Type<Enemies>& type) {
    type.FIELD(enemies).FIELD(savedPositions).FIELD(savedRotations);
    type.OPERATION(SaveEnemiesPosition).OPERATION(ResetEnemiesPosition).OPERATION(EnemiesActiveState);
}

void Enemies::Validate() const {
    for (const Ref<SceneObject>& enemy : enemies) {
        if (enemy && !enemy->Find<Zombie>()) throw Fault("\"{}\" is not a zombie", enemy->Name());
    }
}

void Enemies::OnCreate() { Register(*this); }

Zombie* Enemies::LivingAt(int slot) const {
    Zombie* zombie = enemies[slot] ? &enemies[slot]->Get<Zombie>() : nullptr;
    return zombie && !zombie->IsDead() ? zombie : nullptr;
}

void Enemies::SaveEnemiesPosition() {
    // Both lists are made anew at full length. An empty slot keeps `nullopt` as its position,
    // which also marks its rotation as unused.
    savedPositions.assign(enemies.size(), std::nullopt);
    savedRotations.assign(enemies.size(), Vec3(0));
    for (int slot = 0; slot < enemies.Count(); ++slot) {
        if (!enemies[slot]) continue;
        savedPositions[slot] = enemies[slot]->LocalPosition();
        savedRotations[slot] = enemies[slot]->LocalEuler();
    }
}

void Enemies::ResetEnemiesPosition() {
    for (int slot = 0; slot < savedPositions.Count(); ++slot) {
        // A zombie that has died since the save stays where it is.
        if (!savedPositions[slot] || !LivingAt(slot)) continue;
        enemies[slot]->SetLocalPosition(*savedPositions[slot]);
        enemies[slot]->SetLocalEuler(savedRotations[slot]);
    }
}

void Enemies::EnemiesActiveState(bool state) {
    for (int slot = 0; slot < enemies.Count(); ++slot) {
        if (Zombie* zombie = LivingAt(slot)) zombie->activeState = state;
    }
}

}  // namespace game
