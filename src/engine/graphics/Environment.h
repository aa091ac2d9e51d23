#pragma once

#include "engine/world/Component.h"

namespace engine {

/// A scene's air and sky. If several are live, the one that was enabled last counts.
class Environment : public Component {
public:
    static void Describe(Type<Environment>& type);

    /// Also the colour of the horizon, and of the background where there is no sky.
    Color fogColor{0, 0, 0, 1};
    /// Metres at which the fog hides everything; it hides half at 0.45 of that. 0 for clear air.
    float fogDistance = 0.0F;

    /// The light that comes from all of the sky, and from all of the ground.
    Color ambientSky{0.5F, 0.5F, 0.5F, 1};
    Color ambientGround{0.25F, 0.25F, 0.25F, 1};

    bool sky = false;
    Color skyColor{0.02F, 0.03F, 0.07F, 1};  ///< Straight up.
    float stars = 1.0F;                      ///< Their brightness.
    float moonSize = 4.0F;  ///< Degrees across; 0 for none. It stands where the directional light comes from.
    Color moonColor{0.86F, 0.91F, 1, 1};

    /// Which of the scenery's baked sets of light is shown.
    int lightSet = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
