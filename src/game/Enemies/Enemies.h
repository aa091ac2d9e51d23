#pragma once

#include "game/Prelude.h"

namespace game {

class Zombie;

/// The level's zombies as a group. It leaves the dead alone.
class Enemies final : public Component {
public:
    static inline Ref<Enemies> instance;
    static void Describe(Type<Enemies>& type);

    void SaveEnemiesPosition();
    /// Only moves them: who was awake comes after the player again.
    void ResetEnemiesPosition();
    void EnemiesActiveState(bool state);

private:
    void Validate() const override;
    void OnCreate() override;
    void OnStart() override { SaveEnemiesPosition(); }

    Zombie* LivingAt(int slot) const;

    List<Ref<SceneObject>> enemies;  ///< Slots may be empty.
    List<std::optional<Vec3>> savedPositions;
    List<Vec3> savedRotations;  // degrees
};

}  // namespace game
