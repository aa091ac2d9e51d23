#pragma once

#include "game/Prelude.h"

namespace game {

/// A hit box. Weapons hurt an enemy only through these, and each kind of enemy takes a hit in its own way.
class EnemyPart final : public Component {
public:
    static void Describe(Type<EnemyPart>& type);

    enum class Enemies : std::uint8_t { zombie, snailfreak, snooplian, fungmoon, demonspore };
    /// `full` takes no damage by zone.
    enum class EnemyParts : std::uint8_t { full, head, body };

    /// A shot or a blow.
    void GetDamage(int headDamage, int bodyDamage);
    /// Once in each frame in which the saw rests on it.
    void TakeChainsawDamage();
    void MinusAxeHits();

    Ref<SceneObject> rootEnemy;
    Enemies thisEnemy = Enemies::zombie;
    EnemyParts thisEnemyPart = EnemyParts::full;

private:
    void Validate() const override;
    void OnStart() override;

    void HitZombie(int damage);
    void FellIfSpent();
    void HitCrawler();
    void KillRooted();
    void Provoke();
    Task PushBody();

    List<Ref<SceneObject>> gameObjects;
    Ref<SceneObject> playerTrigger;
    int shotForce = 5000;  // newtons
    bool firstDamageState = false;
    int hitAnimationState = 0;  ///< The last hit's draw; 1 makes a zombie flinch.
};

}  // namespace game
