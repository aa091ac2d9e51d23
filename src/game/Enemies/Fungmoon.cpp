/*
 * Requests the burst at the start, so that no load has to begin when the creature dies, be it from
 * the player's touch or from a hit.
 */
#include "game/Enemies/Fungmoon.h"

#include "engine/assets/Assets.h"
#include "game/wiring/Hazard.h"

namespace game {

void Fungmoon::Describe(Type<Fungmoon>& type) {
    type.Extends<Creature>().FIELD(fungmoonID).FIELD(PSDieEnemyPrefab);
}

void Fungmoon::OnStart() { handlePSDieEnemy = Use<Assets>().Request(PSDieEnemyPrefab); }

void Fungmoon::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) Die();
}

void Fungmoon::Perish() {
    // Without a loaded burst there is no damage to set, but the kill still counts.
    if (SceneObject* burst = Leave(handlePSDieEnemy.Result(), Object()))
        Hazard::SetDamageIn(*burst, amountDamage);
    ReportKill(fmt::format("Fungmoon_{}", fungmoonID));
    CountKill();
    Object().Destroy();
}

}  // namespace game
