#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <optional>

// Space is left-handed and measured in metres: x is right, y is up, z is forward. Angles are degrees.
// A positive turn about y looks to the right; a positive turn about x looks down.

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

/// Red, green, blue (sRGB) and opacity, each 0..1. Content may write it as "#rrggbb" or "#rrggbbaa".
using Color = Vec4;

namespace axis {
inline constexpr Vec3 right{1, 0, 0};
inline constexpr Vec3 up{0, 1, 0};
inline constexpr Vec3 forward{0, 0, 1};
}  // namespace axis

/// Rolls by z, then pitches by x, then yaws by y.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

/// The upright rotation that faces along `direction`; none for a zero direction.
std::optional<Quat> LookRotation(Vec3 direction);

/// Normalised linear interpolation the short way round; `t` is clamped to 0..1.
Quat Blend(Quat from, Quat to, float t);

/// `vector` at length 1, or zero when it is too short to have a direction.
template <glm::length_t Size>
glm::vec<Size, float> Direction(glm::vec<Size, float> vector) {
    const float length = glm::length(vector);
    return length > 0.00001F ? vector / length : glm::vec<Size, float>(0);
}

/// Scale, then rotation, then translation. Poses compose without shear.
struct Pose {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};

    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    Vec3 Unapply(Vec3 point) const;
    Mat4 Matrix() const;

    /// `child`, given relative to this pose, in the space that this pose is given in.
    Pose operator*(const Pose& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
};

/// An axis-aligned box; empty until it is given a point.
struct Bounds {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5F; }
    Vec3 Size() const { return max - min; }

    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }

    /// The smallest box around this one after `pose` has moved it.
    Bounds Transformed(const Pose& pose) const;
};

}  // namespace engine
