#pragma once

#include "engine/graphics/Camera.h"
#include "game/Prelude.h"

namespace game {

/// Shakes the view when a gun fires, and turns it towards a target for as long as a scene wants.
class PlayerCamera : public Component {
public:
    static void Describe(Type<PlayerCamera>& type);

    void Shake();

    bool lookAtState = false;
    Ref<SceneObject> target;

private:
    void OnCreate() override;
    void OnAfterFrame() override;

    float shakeDuration = 0.0F;  // seconds
    float shakeStrength = 0.0F;  // metres
    int shakeVibration = 0;
    Ref<Camera> playerCamera;
    Ref<SceneObject> playerCameraTransform;
};

}  // namespace game
