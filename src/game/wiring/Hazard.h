#pragma once

#include "engine/physics/TriggerListener.h"
#include "engine/world/Event.h"
#include "game/Prelude.h"

namespace game {

/// Hurts the player who stands in its volume, once per interval.
///
///     Hazard: {damageFrom: "..:Snooplian.amountDamage", interval: 1, onHit: Hiss:AudioSource.Play}
class Hazard final : public Component, public TriggerListener {
public:
    static void Describe(Type<Hazard>& type);

    int damage = 5;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;

    std::optional<FieldPath> damageFrom;  ///< Replaces `damage` for as long as its target exists.
    float interval = 1.0F;                // seconds
    float nextHit = 0.0F;
    Event onHit;
};

}  // namespace game
