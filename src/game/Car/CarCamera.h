#pragma once

#include "game/Prelude.h"

namespace game {

/// Eases its object after the car, keeping the offsets that it starts with.
class CarCamera final : public Component {
public:
    static void Describe(Type<CarCamera>& type);

private:
    void OnStart() override;
    void OnFrame() override;

    /// Where the line of sight passes over the car, which must start at about height 0.
    void FindLookHeight();

    bool rotateCamera = false;   ///< Swings round with the car and looks at it; else it only slides.
    float trackingSpeed = 0.0F;  ///< Per second.
    Ref<SceneObject> carTransform;
    Vec3 offsetPosition{0};  ///< Rotating: its place as seen from the car. Sliding: its goal.
    float offsetPositionY =
        0.0F;  ///< Rotating: how far above the car it looks. Sliding: the car's height over it.
    float offsetPositionZ = 0.0F;
    Vec3 forwardDirection{0};
    float frameSeconds = 0.0F;  ///< A running average, in real time.
};

}  // namespace game
