#pragma once

#include <optional>

#include "engine/physics/TriggerListener.h"
#include "engine/world/Event.h"
#include "game/Prelude.h"

namespace game {

/// Hurts the player who is in its volume: at once, and then once per interval.
class Hazard : public Component, public TriggerListener {
public:
    static void Describe(Type<Hazard>& type);

    /// For all hazards on and below `effect`, which may outlive whoever made it.
    static void SetDamageIn(SceneObject& effect, int amount);

    int damage = 5;

private:
    void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
    void OnTriggerStay(Collider& other) override;
    int Damage() const;

    std::optional<FieldPath> damageFrom;  ///< A whole number that counts instead, while its owner is there.
    float interval = 1.0F;                // seconds
    std::string killerName;               ///< What a death by it is reported as.
    Event onHit;
    float nextHit = 0.0F;
};

}  // namespace game
