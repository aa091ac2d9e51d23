/*
 * Runs the chainsaw for as long as `PlayerTrigger::attackState` is set. `AttackStart` sets that
 * shared flag and `AttackEnd` clears it; in between, each `OnAfterFrame` cuts what a short ray
 * meets, burns fuel and speeds up the chain. The fuel itself is held by `PlayerInventory`.
 */
#include "game/core/Player/Weapons/Chainsaw.h"

#include "engine/assets/Assets.h"
#include "game/Enemies/EnemyPart.h"
#include "game/Layers.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/core/Player/PlayerTrigger.h"

namespace game {
namespace {

constexpr float fuelPerSecond = 10.0F;
constexpr float topChainSpeed = 20.0F;
constexpr float chainAcceleration = 10.0F;

}  // namespace

void Сhainsaw::Describe(Type<Сhainsaw>& type) {
    type.FIELD(raycastStartPoint).FIELD(raycastDistance).FIELD(interactableLayers).FIELD(currentObject);
    type.FIELD(currentEnemyPart).FIELD(animator).FIELD(chainRotationSpeed).FIELD(cuttingBarricadeState);
    type.FIELD(sparks).FIELD(IsIdle).FIELD(IsAttack);
    type.OPERATION(AttackStart).OPERATION(AttackEnd).OPERATION(StopChainsawEvent);
    type.OPERATION(StartAtackLoopSound).OPERATION(StartChainSawEvent).OPERATION(IdleSwitch);
    type.OPERATION(OneShotChainSaw);
}

void Сhainsaw::OnCreate() { animator = Object().Find<Animator>(); }

void Сhainsaw::AttackStart() {
    bool& running = PlayerTrigger::instance->attackState;
    // Refuses while any attack is under way, including one by another weapon, and with no fuel
    // left.
    if (running || PlayerInventory::instance->amountСhainsawFuel <= 0) return;
    running = true;
    animator->SetBool("Attack State", true);
}

void Сhainsaw::AttackEnd() {
    PlayerTrigger::instance->attackState = false;
    cuttingBarricadeState = false;
    animator->SetBool("Attack State", false);
}

void Сhainsaw::OnAfterFrame() {
    const float change = chainAcceleration * DeltaTime();
    if (PlayerTrigger::instance->attackState) {
        IsAttack = true;
        Cut();
        BurnFuel();
        // From rest the chain takes 2 s to reach 20. A step may overshoot, say from 19.9 to 20.1,
        // and the next frame sets it back to the limit; running down ends at 0 in the same way.
        chainRotationSpeed = chainRotationSpeed < topChainSpeed ? chainRotationSpeed + change : topChainSpeed;
    } else {
        sparks->Stop();
        chainRotationSpeed = chainRotationSpeed > 0 ? chainRotationSpeed - change : 0;
    }
    animator->SetFloat("Chain Rotation Speed", chainRotationSpeed);
}

void Сhainsaw::Cut() {
    const std::optional<Hit> hit = Use<Physics>().CastRay(raycastStartPoint->Position(), Object().Forward(),
                                                          raycastDistance, interactableLayers);
    // Both are replaced on every cast, so a miss leaves no earlier target behind.
    currentObject = hit ? &hit->collider->Object() : nullptr;
    currentEnemyPart = hit ? currentObject->Find<EnemyPart>() : nullptr;

    if (currentObject && currentObject->Layer() == layers::barricades) {
        auto& barricade = currentObject->Get<InteractableObject>();
        // The state is set first, so that `InteractObject` already finds it.
        barricade.states[0] = true;
        barricade.InteractObject();
    }

    if (currentEnemyPart) {
        currentEnemyPart->TakeChainsawDamage();
        sparks->Play();
    } else {
        sparks->Stop();
    }
}

void Сhainsaw::BurnFuel() {
    float& fuel = PlayerInventory::instance->amountСhainsawFuel;
    if (fuel > 0) {
        // 100 units last 10 s. The last step may go below 0; the next frame then sets the fuel to
        // 0 and ends the attack.
        fuel -= fuelPerSecond * DeltaTime();
    } else {
        fuel = 0;
        AttackEnd();
    }
}

}  // namespace game
