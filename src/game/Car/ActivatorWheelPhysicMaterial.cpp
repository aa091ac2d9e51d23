/*
 * Records the wheel's two stiffness values at the start and, after each frame, sets them to those
 * values times the ground's friction.
 */
#include "game/Car/ActivatorWheelPhysicMaterial.h"

#include "engine/assets/Assets.h"

namespace game {

void ActivatorWheelPhysicMaterial::Describe(Type<ActivatorWheelPhysicMaterial>& type) {
    type.FIELD(wheel).FIELD(originalSidewaysStiffness).FIELD(originalForwardStiffness);
}

void ActivatorWheelPhysicMaterial::OnStart() {
    wheel = Object().Get<WheelCollider>();
    originalSidewaysStiffness = wheel->sidewaysFriction.stiffness;
    originalForwardStiffness = wheel->forwardFriction.stiffness;
}

void ActivatorWheelPhysicMaterial::OnAfterFrame() {
    const Collider* ground = wheel->Ground();
    if (!ground) return;
    // Scaling the recorded value keeps the factor from compounding: 2.0 on friction 0.5 stays 1.0.
    wheel->forwardFriction.stiffness = ground->Friction() * originalForwardStiffness;
    wheel->sidewaysFriction.stiffness = ground->Friction() * originalSidewaysStiffness;
}

}  // namespace game
