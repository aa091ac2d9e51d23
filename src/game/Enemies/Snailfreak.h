#pragma once

#include "engine/animation/Animator.h"
#include "engine/navigation/NavigationAgent.h"
#include "game/Enemies/Creature.h"

namespace game {

/// The crawler: it lies still until the player is near, then crawls up and strikes. The `CapsuleCollider` on
/// its own object is the volume of that strike, and its child "Canvas" shows its health.
class Snailfreak final : public Creature, public DoorVisitor {
public:
    static void Describe(Type<Snailfreak>& type);

    /// Shows its health.
    void Provoke() override;

    int HP = 100;

private:
    void Validate() const override;
    void OnCreate() override { SetUp(snailfreakID); }
    void OnStart() override;
    void OnFrame() override;

    void Hunt();
    void Crawl(bool on);
    void Perish() override;
    Task Burst();

    // Clips call these.
    void AttackTrue();
    void AttackFalse();
    void CrawlState() { isagressive = true; }
    void SwitchMooveSound() {}

    int snailfreakID = 0;
    int startHP = 0;
    Ref<SceneObject> HPPanelTransform;
    Ref<Image> HPBarImage;
    bool activeState = false;
    bool fightState = false;  ///< The player lived at the end of the last frame.
    Ref<Animator> animator;
    Ref<NavigationAgent> agent;
    Ref<SceneObject> snailfreak;  ///< The body.
    float playerDistance = 0.0F;
    AssetAddress<Template> PSDieEnemyPrefab;
    Load<Template> handlePSDieEnemy;
    bool isagressive = false;
};

}  // namespace game
