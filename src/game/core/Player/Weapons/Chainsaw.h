#pragma once

#include "engine/animation/Animator.h"
#include "engine/particles/Particles.h"
#include "engine/physics/LayerMask.h"
#include "game/Prelude.h"

namespace game {

class EnemyPart;

/// Runs while `PlayerTrigger::attackState` is set: burns fuel, and cuts the enemy or the barricade at its
/// blade. Like the item's key, its name begins with a Cyrillic letter.
class Сhainsaw : public Component {
public:
    static void Describe(Type<Сhainsaw>& type);

    void AttackStart();
    void AttackEnd();

    void StopChainsawEvent() {}
    void StartAtackLoopSound() {}
    void StartChainSawEvent() { IsIdle = true; }
    void IdleSwitch() { IsIdle = false; }
    void OneShotChainSaw() { IsAttack = true; }

    LayerMask interactableLayers;
    Ref<EnemyPart> currentEnemyPart;
    Ref<Particles> sparks;
    bool cuttingBarricadeState = false;  ///< Keeps the aim from ending the run.

private:
    void OnCreate() override;
    void OnAfterFrame() override;
    void Cut();
    void BurnFuel();

    Ref<SceneObject> raycastStartPoint;
    float raycastDistance = 0.55F;
    Ref<SceneObject> currentObject;
    Ref<Animator> animator;
    float chainRotationSpeed = 0.0F;
    bool IsIdle = false;    // NOLINT(readability-identifier-naming)
    bool IsAttack = false;  // NOLINT(readability-identifier-naming)
};

}  // namespace game
