/*
 * Converts between Euler angles, quaternions, matrices and boxes, under the left-handed convention
 * of the header. `FromEuler` and `ToEuler` must agree on the order of turns, or a rotation would
 * change on its way through both.
 */
#include "engine/base/Math.h"

#include <algorithm>
#include <cmath>

namespace engine {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angle = glm::radians(degrees);
    return glm::angleAxis(angle.y, axis::up) * glm::angleAxis(angle.x, axis::right) *
           glm::angleAxis(angle.z, axis::forward);
}

Vec3 ToEuler(Quat rotation) {
    const Vec3 forward = rotation * axis::forward;
    const Vec3 right = rotation * axis::right;
    const float level = std::hypot(forward.x, forward.z);
    // Forward (0, -1, 0) gives atan2(1, 0), a pitch of 90: looking down is positive.
    const float pitch = std::atan2(-forward.y, level);
    // Looking straight up or down, yaw and roll are one turn: call it yaw.
    if (level < 0.0001F) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
    // Both heights shrink by the cosine of the pitch, which cancels here and leaves the roll.
    const float roll = std::atan2(right.y, (rotation * axis::up).y);
    return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), roll));
}

std::optional<Quat> LookRotation(Vec3 direction) {
    if (Direction(direction) == Vec3(0)) return std::nullopt;
    const float pitch = std::atan2(-direction.y, std::hypot(direction.x, direction.z));
    return glm::angleAxis(std::atan2(direction.x, direction.z), axis::up) *
           glm::angleAxis(pitch, axis::right);
}

Quat Blend(Quat from, Quat to, float t) {
    const float share = std::clamp(t, 0.0F, 1.0F);
    // A quaternion and its negative are the same rotation; a negative dot product means that the
    // other sign is nearer.
    return glm::normalize(from * (1 - share) + (glm::dot(from, to) < 0 ? -to : to) * share);
}

Vec3 Pose::Unapply(Vec3 point) const {
    Vec3 local = glm::conjugate(rotation) * (point - position);
    // An axis scaled to zero has lost its coordinate, so 0 stands in for a division by zero.
    for (int i = 0; i < 3; ++i) local[i] = scale[i] == 0 ? 0 : local[i] / scale[i];
    return local;
}

Mat4 Pose::Matrix() const {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

Bounds Bounds::Transformed(const Pose& pose) const {
    // The size of an empty box overflows to minus infinity, so it must not reach the sums below.
    if (IsEmpty()) return {};
    const glm::mat3 axes = glm::mat3_cast(pose.rotation);
    const Vec3 half = glm::abs(Size() * pose.scale) * 0.5F;
    // Half sizes of (1, 1, 1) turned 45 degrees about y reach 1.41 along x and z, and still 1
    // along y.
    const Vec3 reach = glm::abs(axes[0]) * half.x + glm::abs(axes[1]) * half.y + glm::abs(axes[2]) * half.z;
    const Vec3 center = pose.Apply(Center());
    return {center - reach, center + reach};
}

}  // namespace engine
