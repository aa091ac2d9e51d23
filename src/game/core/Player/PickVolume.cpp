/*
 * Gives small things a larger box to aim at and finds the thing meant by a ray through such boxes.
 * `AddPickVolume` builds the box as a named child on its own layer; `PickAlong` casts against that
 * layer and goes from the box back to its parent. The name and the parent link are what tie the
 * two together.
 */
#include "game/core/Player/PickVolume.h"

#include "engine/physics/Colliders.h"
#include "engine/world/World.h"
#include "game/Layers.h"

namespace game {
namespace {

constexpr std::string_view pickName = "Pick Volume";
constexpr int maxCrossed = 8;
constexpr float stepInside = 0.002F;  // metres

/// In its object's space, before the object's scale.
Bounds LocalBoundsOf(const Collider& collider) {
    const Shape shape = collider.LocalShape();
    Vec3 size = shape.size;
    if (shape.kind == Shape::Kind::sphere) size = Vec3(2 * shape.radius);
    if (shape.kind == Shape::Kind::capsule) {
        size = Vec3(2 * shape.radius);
        // The height includes the round ends: radius 0.1 and height 0.5 along y give 0.2 by 0.5 by
        // 0.2. A height below the diameter counts as a sphere.
        size[static_cast<int>(shape.axis)] = std::max(shape.height, 2 * shape.radius);
    }
    return {collider.Center() - size / 2.0F, collider.Center() + size / 2.0F};
}

bool IsOwnLive(const SceneObject& thing) {
    return std::ranges::any_of(thing.Components(), [](const auto& component) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        return collider && collider->IsLive();
    });
}

}  // namespace

void AddPickVolume(SceneObject& thing) {
    Bounds around;
    for (const auto& component : thing.Components()) {
        const auto* collider = dynamic_cast<const Collider*>(component.get());
        // A mesh is large enough to be aimed at by itself.
        if (!collider || collider->LocalShape().kind == Shape::Kind::mesh) continue;
        const Bounds box = LocalBoundsOf(*collider);
        around.Include(box.min);
        around.Include(box.max);
    }
    if (around.IsEmpty()) return;

    // Mirrored objects have negative scales, and the floor keeps the division below from dividing
    // by zero.
    const Vec3 scale = glm::max(glm::abs(thing.WorldPose().scale), Vec3(1e-3F));
    SceneObject& pick = thing.AddChild(std::string(pickName));
    pick.SetLayer(layers::picks);
    auto& box = static_cast<BoxCollider&>(pick.AddComponent(thing.GetWorld().classes.At("BoxCollider")));
    box.SetTrigger(true);
    box.SetCenter(around.Center());
    // The least width is in world units while the box is scaled with its parent: at scale 0.5 the
    // local least is 0.5, which makes 0.25 in the world.
    box.SetSize(glm::max(around.Size(), Vec3(pickVolumeLeast) / scale));
    pick.Wake();
}

SceneObject* PickAlong(Physics& physics, Vec3 origin, Vec3 direction, float distance, LayerMask aimed,
                       FunctionRef<bool(const SceneObject&)> wanted) {
    const Vec3 along = glm::normalize(direction);
    SceneObject* best = nullptr;
    float bestOff = std::numeric_limits<float>::max();
    Vec3 from = origin;
    // A few at most lie one behind the other; each cast starts inside the last, which it passes over.
    for (int crossed = 0; crossed < maxCrossed; ++crossed) {
        const float left = distance - glm::distance(origin, from);
        const std::optional<Hit> hit =
            left > 0 ? physics.CastRay(from, along, left, {layers::picks}) : std::nullopt;
        if (!hit) break;
        // Moved on before the checks, so a rejected box is passed as well and does not stop the
        // search.
        from = hit->point + along * stepInside;
        SceneObject& pick = hit->collider->Object();
        SceneObject* thing = pick.Parent();
        if (pick.Name() != pickName || !thing || !aimed.Has(thing->Layer()) || !IsOwnLive(*thing) ||
            !wanted(*thing))
            continue;
        const Vec3 middle = hit->collider->WorldBounds().Center();
        // As `along` has length 1, the cross product's length is the distance from the ray: a
        // middle 3 ahead and 0.1 aside gives 0.1.
        const float off = glm::length(glm::cross(middle - origin, along));
        if (off < bestOff) {
            best = thing;
            bestOff = off;
        }
    }
    return best;
}

}  // namespace game
