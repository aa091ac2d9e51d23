/*
 * Damages the player through trigger callbacks, at most once per interval of game time.
 */
#include "game/wiring/Hazard.h"

#include "engine/assets/Assets.h"
#include "game/core/Player/PlayerController.h"
#include "game/services/AnalyticsEvents.h"

namespace game {

void Hazard::Describe(Type<Hazard>& type) {
    type.FIELD(damage).FIELD(damageFrom).FIELD(interval).FIELD(killerName).FIELD(onHit).FIELD(nextHit);
}

void Hazard::SetDamageIn(SceneObject& effect, int amount) {
    for (Hazard* hazard : effect.FindAllInTree<Hazard>()) hazard->damage = amount;
}

void Hazard::OnTriggerStay(Collider& other) {
    // Entering comes through here too, so leaving and returning within the interval brings no
    // extra hit.
    if (!other.HasTag("Player") || GameTime() < nextHit) return;
    nextHit = GameTime() + interval;
    // Set before the damage, so that a death from it is reported under this name.
    AnalyticsEvents::instance->killerName = killerName;
    PlayerController::instance->GetDamage(Damage());
    onHit.Fire(*this);
}

int Hazard::Damage() const {
    if (!damageFrom || !damageFrom->HasTarget()) return damage;
    const Value value = damageFrom->Get();
    // Only an int will do; a float such as 5.0 throws.
    if (!std::holds_alternative<int>(value)) throw Fault("'damageFrom' must name a whole number");
    return std::get<int>(value);
}

}  // namespace game
