#pragma once

#include "game/Enemies/Creature.h"

namespace game {

/// A rooted creature that bursts when the player enters its volume.
class Fungmoon final : public Creature, public TriggerListener {
public:
    static void Describe(Type<Fungmoon>& type);

private:
    void OnCreate() override { SetUp(fungmoonID); }
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void Perish() override;

    int fungmoonID = 0;
    AssetAddress<Template> PSDieEnemyPrefab;
    Load<Template> handlePSDieEnemy;
};

}  // namespace game
