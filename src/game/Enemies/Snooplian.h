#pragma once

#include "game/Enemies/Creature.h"

namespace game {

/// A rooted creature that lets out a cloud when the player enters the `CapsuleCollider` on its object.
class Snooplian final : public Creature, public TriggerListener {
public:
    static void Describe(Type<Snooplian>& type);

private:
    void OnCreate() override { SetUp(thisSnooplian); }
    void OnAfterFrame() override { fightState = PlayerLives(); }
    void OnTriggerEnter(Collider& other) override;

    void PSAttackSnooplianFalse() { ShowCloud(false); }
    void ShowCloud(bool shown);
    void Perish() override;

    int thisSnooplian = 0;
    bool fightState = false;
    Ref<SceneObject> PSAttackSnooplian;
    Asset<Template> PSDieEnemy;
};

}  // namespace game
