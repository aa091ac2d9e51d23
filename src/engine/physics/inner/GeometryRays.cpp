/*
 * Finds where a ray enters a box, sphere, capsule or mesh. Pierce turns the ray into the
 * collider's space, Enter picks the method for the shape, and the point and normal are turned back
 * into the world. The collider's place turns and moves but does not scale, so distances are the
 * same in both spaces. A ray that starts inside a box, sphere or capsule does not enter it.
 */
#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/inner/Geometry.h"

// Bullet finds convex shapes by iteration, to within a centimetre. These are exact, and cheaper.

namespace engine::physics {
namespace {

constexpr float never = std::numeric_limits<float>::infinity();

/// In the collider's space.
struct Ray {
    Vec3 origin;
    Vec3 direction;
    float length;

    Vec3 At(float distance) const { return origin + direction * distance; }
};

struct Entry {
    float distance;
    Vec3 normal;
};

std::optional<Entry> EnterBox(const Ray& ray, Vec3 half) {
    // The distance stays negative if no face is entered ahead, as for a ray that starts well
    // inside.
    Entry entry{-1, Vec3(0)};
    float leaves = ray.length;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to these two faces never crosses them, so it either misses or is not
        // limited by them. This also avoids a division by zero.
        if (ray.direction[i] == 0) {
            if (std::abs(ray.origin[i]) > half[i]) return std::nullopt;
            continue;
        }
        const float facing = -glm::sign(ray.direction[i]);
        // With half 1, a ray from x = -3 along +x enters at 2 and leaves at 4, with the normal
        // towards -x.
        const float enters = (facing * half[i] - ray.origin[i]) / ray.direction[i];
        leaves = std::min(leaves, (-facing * half[i] - ray.origin[i]) / ray.direction[i]);
        if (enters <= entry.distance) continue;
        entry = {enters, Vec3(0)};
        entry.normal[i] = facing;
    }
    // The ray must enter the last pair of faces before it leaves any, and within its length.
    if (entry.distance < 0 || entry.distance > leaves) return std::nullopt;
    return entry;
}

/// When `offset + heading * t` first comes within `radius` of zero; never if it starts there.
float TimeToReach(Vec3 offset, Vec3 heading, float radius) {
    const float closing = -glm::dot(offset, heading);
    const float outside = glm::dot(offset, offset) - radius * radius;
    const float square = closing * closing - glm::dot(heading, heading) * outside;
    // This also turns away a heading of zero, which has no closing speed, before it can be divided
    // by.
    if (outside < 0 || closing <= 0 || square < 0) return never;
    // The smaller root, written without dividing by the heading's square. From 3 away at speed 1
    // with radius 1, it is 8 / (3 + 1) = 2.
    return outside / (closing + std::sqrt(square));
}

/// A sphere is a capsule without a core.
std::optional<Entry> EnterCapsule(const Ray& ray, const Shape& shape) {
    Vec3 along(0);
    along[static_cast<int>(shape.axis)] = 1;
    const float half = HalfCore(shape);
    // The way to a point from the nearest point of the core; its length is compared with the
    // radius, and its direction is the normal.
    const auto offCore = [&](Vec3 point) {
        return point - along * std::clamp(glm::dot(point, along), -half, half);
    };
    if (glm::length(offCore(ray.origin)) < shape.radius) return std::nullopt;

    const Vec3 across = 1.0F - along;
    // First the endless cylinder around the axis, with movement along the axis masked out. A hit
    // beyond the core's ends is dropped, as the caps take over there.
    float first = TimeToReach(ray.origin * across, ray.direction * across, shape.radius);
    if (first != never && std::abs(glm::dot(ray.At(first), along)) > half) first = never;
    for (const float cap : {-half, half})
        first = std::min(first, TimeToReach(ray.origin - along * cap, ray.direction, shape.radius));
    if (first == never || first > ray.length) return std::nullopt;
    return Entry{first, Direction(offCore(ray.At(first)))};
}

std::optional<Entry> EnterMesh(const Ray& ray, const Proxy& proxy) {
    struct FirstTriangle : btTriangleRaycastCallback {
        using btTriangleRaycastCallback::btTriangleRaycastCallback;
        btScalar reportHit(const btVector3& facing, btScalar fraction, int /*part*/, int /*index*/) override {
            normal = FromBullet(facing);
            // Bullet then ignores anything farther than this fraction, so the last normal stored
            // is the nearest triangle's.
            return fraction;
        }
        std::optional<Vec3> normal;
    };

    const Vec3 scale = proxy.shape.size;
    // The shared tree is unscaled, so the ray is shrunk to fit it. Fractions of its length survive
    // this, which is why the distance below uses the real length.
    FirstTriangle first(ToBullet(ray.origin / scale), ToBullet(ray.At(ray.length) / scale));
    auto& scaled = static_cast<btScaledBvhTriangleMeshShape&>(*proxy.form);
    scaled.getChildShape()->performRaycast(&first, first.m_from, first.m_to);
    if (!first.normal) return std::nullopt;
    // Normals scale inversely: at scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it is
    // brought to length 1.
    return Entry{first.m_hitFraction * ray.length, Direction(*first.normal / scale)};
}

std::optional<Entry> Enter(const Ray& ray, const Proxy& proxy) {
    if (proxy.shape.kind == Shape::Kind::box) return EnterBox(ray, proxy.shape.size / 2.0F);
    return proxy.IsConvex() ? EnterCapsule(ray, proxy.shape) : EnterMesh(ray, proxy);
}

}  // namespace

std::optional<Contact> Pierce(Vec3 origin, Course course, const Proxy& proxy) {
    const btMatrix3x3& turn = proxy.place.getBasis();
    const Ray ray{FromBullet(proxy.place.invXform(ToBullet(origin))),
                  FromBullet(ToBullet(course.direction) * turn), course.length};
    const std::optional<Entry> entry = Enter(ray, proxy);
    if (!entry) return std::nullopt;
    return Contact{origin + course.direction * entry->distance, FromBullet(turn * ToBullet(entry->normal)),
                   entry->distance};
}

}  // namespace engine::physics
