#pragma once

#include <array>

#include "engine/base/Math.h"

namespace engine {

class Camera;
class Environment;

/// Each has a slice of the depth buffer to itself, so all of one is in front of all of the next. That spares
/// clearing the depth for held things, and lets them go first and save the pixels behind them.
enum class Tier : std::uint8_t { held, world, sky };

/// What a camera sees in one frame.
class View {
public:
    /// Sees nothing: every point lands on the same spot.
    View() = default;
    View(const Camera& camera, const Environment& environment);

    /// False if the box is outside the picture, or wholly in the fog.
    bool Sees(const Bounds& box) const;

    /// Metres beyond which nothing is seen.
    float Reach() const { return reach; }

    /// Keeps what is drawn from now on within the tier's depths.
    static void Enter(Tier tier);

    /// From world axes around the eye.
    const Mat4& EyeToClip(Tier tier) const { return tier == Tier::world ? worldToClip : closeToClip; }

    const Vec3 eye{0};
    const Vec3 fogColor{0};
    const float fogScale = 0;  ///< 1 / the fog's distance; 0 in clear air.

private:
    float reach = 0;
    std::array<Vec3, 4> inwards{};  ///< The normals of the picture's four sides.
    Mat4 worldToClip = Pose{.scale = Vec3(0)}.Matrix();
    Mat4 closeToClip = worldToClip;
};

/// 0 inside the box.
inline float DistanceTo(const Bounds& box, Vec3 point) {
    return glm::distance(glm::clamp(point, box.min, box.max), point);
}

}  // namespace engine
