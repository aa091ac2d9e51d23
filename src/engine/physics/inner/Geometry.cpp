/*
 * Measures gaps and sweeps between a convex probe and one collider. A collider is broken into
 * convex pieces, itself or its nearby triangles, and each piece is put to Bullet's closest point
 * search. Nearest keeps the smallest gap, and Sweep the piece that stops the probe earliest. Both
 * first work out a box that bounds which triangles are worth a look, so that box must never be too
 * small.
 */
#include "engine/physics/inner/Geometry.h"

#include <BulletCollision/CollisionShapes/btConcaveShape.h>
#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/base/FunctionRef.h"

namespace engine::physics {
namespace {

/// A sweep stops this near to its skin.
constexpr float closeEnough = 0.0005F;
/// The share of its skin that a sweep may use up, so that rounding cannot stop a move along a surface.
constexpr float graze = 0.1F;
constexpr int mostAdvances = 16;

using PieceVisitor = FunctionRef<void(const btConvexShape&)>;

/// The collider itself, or those of its triangles that may lie in `region`; all in the collider's space.
void ForEachPiece(const Proxy& proxy, const Bounds& region, PieceVisitor visit) {
    // A convex collider is visited whatever the region, so visitors must judge the distance
    // themselves.
    if (proxy.IsConvex()) return visit(static_cast<const btConvexShape&>(*proxy.form));

    struct Triangles : btTriangleCallback {
        explicit Triangles(PieceVisitor visitor) : visit(visitor) {}
        void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override {
            // It lives only for this visit, so a visitor must not keep a reference to it.
            btTriangleShape triangle(corners[0], corners[1], corners[2]);
            // Bullet's default margin would thicken the triangle, and every gap would come out too
            // small.
            triangle.setMargin(0);
            visit(triangle);
        }
        PieceVisitor visit;
    } triangles(visit);

    btVector3 low;
    btVector3 high;
    // The turned box is boxed again along the collider's axes, so it may let in triangles outside
    // the region but loses none within it.
    btTransformAabb(ToBullet(region.min), ToBullet(region.max), 0, proxy.place.inverse(), low, high);
    static_cast<const btConcaveShape&>(*proxy.form).processAllTriangles(&triangles, low, high);
}

std::optional<Contact> Gap(const Probe& probe, const Probe& piece) {
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = probe.place;
    input.m_transformB = piece.place;
    btPointCollector found;
    btGjkPairDetector(&probe.form, &piece.form, &simplex, &depth).getClosestPoints(input, found, nullptr);
    if (!found.m_hasResult) return std::nullopt;
    // The point lies on the piece, and the normal leads from there towards the probe.
    return Contact{FromBullet(found.m_pointInWorld), FromBullet(found.m_normalOnBInWorld), found.m_distance};
}

/// Advances by as much as the gap surely allows, again and again.
std::optional<Contact> SweepPiece(Probe probe, Course course, float skin, const Probe& piece) {
    const btVector3 start = probe.place.getOrigin();
    float travelled = 0;
    for (int advance = 1;; ++advance) {
        const std::optional<Contact> gap = Gap(probe, piece);
        if (!gap) return std::nullopt;
        // How much the gap shrinks per metre travelled: 1 head-on, 0 along the surface, negative
        // when leaving.
        const float closing = -glm::dot(gap->normal, course.direction);
        const float room = gap->distance - skin;
        const float needed = closing * (course.length - travelled);
        // Enough room is left for the rest of the course. The limit is always positive, so a probe
        // that slides or leaves gets through even from an overlap. Past this test `closing` is
        // above zero.
        if (needed <= std::max(room + graze * skin, closeEnough / 10)) return std::nullopt;
        // Running out of advances counts as a contact, which errs towards stopping early.
        if (room <= closeEnough || advance == mostAdvances)
            return Contact{gap->point, gap->normal, travelled};
        // With skin 0.02, a gap of 1.02 and a closing of 0.5, the probe may go 2 metres. This is
        // less than what is left of the course, or the test above would have returned.
        travelled += room / closing;
        probe.place.setOrigin(start + ToBullet(course.direction * travelled));
    }
}

}  // namespace

Bounds BoundsOf(const btCollisionShape& form, const btTransform& place) {
    btVector3 low;
    btVector3 high;
    form.getAabb(place, low, high);
    return {FromBullet(low), FromBullet(high)};
}

Bounds BoundsAround(const Probe& probe, float reach, Vec3 travel) {
    const Bounds start = BoundsOf(probe.form, probe.place);
    // Only the sides that the travel leads to are moved: (2, 0, -1) adds 2 to the highest x and
    // takes 1 from the lowest z.
    return {start.min + glm::min(travel, 0.0F) - reach, start.max + glm::max(travel, 0.0F) + reach};
}

std::optional<Contact> Nearest(const Probe& probe, float reach, const Proxy& proxy) {
    std::optional<Contact> nearest;
    ForEachPiece(proxy, BoundsAround(probe, reach), [&](const btConvexShape& piece) {
        const std::optional<Contact> gap = Gap(probe, {piece, proxy.place});
        // A gap of exactly `reach` still counts. Overlaps are negative, so the deepest wins.
        if (gap && gap->distance <= (nearest ? nearest->distance : reach)) nearest = gap;
    });
    return nearest;
}

std::optional<Contact> Sweep(const Probe& probe, Course course, float skin, const Proxy& proxy) {
    std::optional<Contact> first;
    // Widened by the skin, since a triangle beside the path can stop the probe without being
    // touched.
    const Bounds region = BoundsAround(probe, skin, course.direction * course.length);
    ForEachPiece(proxy, region, [&](const btConvexShape& piece) {
        const std::optional<Contact> contact = SweepPiece(probe, course, skin, {piece, proxy.place});
        if (contact && (!first || contact->distance < first->distance)) first = contact;
    });
    return first;
}

}  // namespace engine::physics
