/*
 * Reduces colliders and agents to one shape, a turned box with rounded edges, so that `Push` needs
 * a single distance test for both.
 */
#include "engine/navigation/inner/Blocker.h"

#include "engine/geometry/Model.h"
#include "engine/world/SceneObject.h"

namespace engine::navigation {
namespace {

// An agent is a capsule about the line between these heights above its feet.
constexpr float knee = 0.3F;
constexpr float shoulder = 1.4F;

}  // namespace

Blocker Blocker::Of(const Collider& collider) {
    const Pose& pose = collider.Object().WorldPose();
    const Shape shape = collider.LocalShape().Scaled(pose.scale);
    Vec3 center = collider.Center();
    Vec3 half{0};
    float rounding = 0;
    if (shape.kind == Shape::Kind::box) {
        half = shape.size / 2.0F;
    } else if (shape.kind != Shape::Kind::mesh) {
        rounding = shape.radius;
        // The line inside a capsule: height 2 and radius 0.5 leave a half length of 0.5. One no
        // taller than it is wide becomes a ball.
        half[static_cast<int>(shape.axis)] = std::max(shape.height / 2 - shape.radius, 0.0F);
    } else if (shape.model) {
        center += shape.model->bounds.Center();
        half = glm::abs(shape.model->bounds.Size() * shape.size) / 2.0F;
    }
    return {pose.Apply(center), glm::length(half) + rounding, pose.rotation, half, rounding};
}

Blocker Blocker::Standing(const Walker& walker, Vec3 feet, float radius) {
    const Vec3 half{0, (shoulder - knee) / 2, 0};
    return {feet + axis::up * (knee + half.y), radius, Quat(1, 0, 0, 0), half, radius, &walker};
}

Vec3 Blocker::Push(Vec3 feet, float radius) const {
    // The point of the agent's line that is nearest in height to the centre.
    const Vec3 probe{feet.x, std::clamp(center.y, feet.y + knee, feet.y + shoulder), feet.z};
    const Vec3 local = glm::conjugate(rotation) * (probe - center);
    // What clamping takes away leads from the box to the probe, and is zero inside the box.
    const Vec3 away = rotation * (local - glm::clamp(local, -halfSize, halfSize));
    // Two agents of radius 0.35 that stand 0.5 apart on level ground overlap by 0.2.
    const float depth = radius + rounding - glm::length(away);
    return depth > 0 ? Direction(Vec3(away.x, 0, away.z)) * depth : Vec3(0);
}

}  // namespace engine::navigation
