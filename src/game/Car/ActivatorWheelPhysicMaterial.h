#pragma once

#include "engine/physics/WheelCollider.h"
#include "game/Prelude.h"

namespace game {

/// Scales the grip of the wheel on its object by the friction of what that last stood on.
class ActivatorWheelPhysicMaterial final : public Component {
public:
    static void Describe(Type<ActivatorWheelPhysicMaterial>& type);

private:
    void OnStart() override;
    void OnAfterFrame() override;

    Ref<WheelCollider> wheel;
    float originalSidewaysStiffness = 0.0F;
    float originalForwardStiffness = 0.0F;
};

}  // namespace game
