/*
 * Builds and changes shapes as loose triangles that share no corners. JointAt decides which
 * positions count as one by snapping them to a fine grid, and AddTriangle uses it to drop
 * collapsed triangles, so builders may pass quads and rings with repeated points. The order of a
 * facet's corners says which side is its front, so a change that mirrors a shape must also call
 * Flip, as Move and LayAlong do.
 */
#include "bake/models/Shape.h"

#include "bake/models/Triangulate.h"

namespace bake::models {

Vec3 Facet::Center() const {
    return (corners[0].position + corners[1].position + corners[2].position) / 3.0F;
}

Vec3 Facet::Cross() const {
    return glm::cross(corners[1].position - corners[0].position, corners[2].position - corners[0].position);
}

Vec3 Facet::Normal() const {
    const Vec3 cross = Cross();
    const float length = glm::length(cross);
    // Three corners in a line but at different joints pass AddTriangle, hence the fallback.
    return length > 0 ? cross / length : axis::up;
}

void AddTriangle(Shape& shape, Vec3 a, Vec3 b, Vec3 c) {
    if (JointAt(a) == JointAt(b) || JointAt(b) == JointAt(c) || JointAt(c) == JointAt(a)) return;
    shape.push_back({.corners = {{{a}, {b}, {c}}}});
}

void AddQuad(Shape& shape, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    // If two neighbouring corners share a joint, one triangle remains, as at the tip of a cone.
    AddTriangle(shape, a, b, c);
    AddTriangle(shape, a, c, d);
}

void AddPolygon(Shape& shape, const Ring& ring) {
    Ring points;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        if (JointAt(ring[i]) != JointAt(ring[(i + 1) % ring.size()])) points.push_back(ring[i]);
    }
    if (points.size() < 3) return;
    Vec3 normal{0};
    for (std::size_t i = 2; i < points.size(); ++i) {
        // Where the ring is not convex some of these triangles point backward, but the sum still
        // gives its true facing.
        normal += glm::cross(points[i - 1] - points[0], points[i] - points[0]);
    }
    if (glm::length(normal) == 0) return;
    const Vec3 across = glm::normalize(points[1] - points[0]);
    // Seen from the front, `across` is right and `upward` is up, so the flat outline runs the same
    // way round as the ring.
    const Vec3 upward = glm::cross(glm::normalize(normal), across);
    Outline flat;
    for (const Vec3 point : points) flat.emplace_back(glm::dot(point, across), glm::dot(point, upward));
    // The indices lead back to the points in space, so a ring that is not quite flat keeps its
    // corners.
    for (const auto [a, b, c] : Triangulate({flat})) AddTriangle(shape, points[a], points[b], points[c]);
}

void AddBand(Shape& shape, const Ring& from, const Ring& to) {
    for (std::size_t i = 0; i < from.size(); ++i) {
        const std::size_t next = (i + 1) % from.size();
        AddQuad(shape, from[i], to[i], to[next], from[next]);
    }
}

void Append(Shape& shape, const Shape& more) { shape.insert(shape.end(), more.begin(), more.end()); }

Shape Skin(std::span<const Ring> rings) {
    Shape shape;
    for (std::size_t i = 1; i < rings.size(); ++i) AddBand(shape, rings[i - 1], rings[i]);
    // Compares exactly: a closing ring must equal the first, not just come close.
    if (rings.front() != rings.back()) {
        AddPolygon(shape, rings.front());
        // Reversed, so that caps and bands agree on their facing and one Flip can correct them
        // all.
        AddPolygon(shape, Ring(rings.back().rbegin(), rings.back().rend()));
    }
    if (Volume(shape) < 0) Flip(shape);
    return shape;
}

void Flip(Shape& shape) {
    for (Facet& facet : shape) std::swap(facet.corners[1], facet.corners[2]);
}

void Move(Shape& shape, const Pose& pose) {
    for (Facet& facet : shape) {
        for (Corner& corner : facet.corners) corner.position = pose.Apply(corner.position);
    }
    // One or three mirrored axes turn the fronts inward; two amount to a half turn.
    if (pose.scale.x * pose.scale.y * pose.scale.z < 0) Flip(shape);
}

void LayAlong(Shape& shape, Axis along) {
    if (along == Axis::y) return;
    for (Facet& facet : shape) {
        for (Corner& corner : facet.corners) {
            const Vec3 p = corner.position;
            corner.position = along == Axis::z ? Vec3(p.x, p.z, p.y) : Vec3(p.y, p.z, p.x);
        }
    }
    // Swapping two axes mirrors; cycling all three does not.
    if (along == Axis::z) Flip(shape);
}

Shape Visible(Shape shape) {
    std::erase_if(shape, [](const Facet& facet) { return facet.role == Role::only || facet.plan; });
    return shape;
}

Shape Collided(const Shape& shape) {
    Shape bare;
    for (const Facet& facet : shape) {
        if (facet.role == Role::seen || facet.plan) continue;
        // Built anew from positions alone, which drops colour, material and bones, and any
        // triangle that scaling has since collapsed.
        AddTriangle(bare, facet.corners[0].position, facet.corners[1].position, facet.corners[2].position);
    }
    // Smoothed over every edge, facets share all their corners.
    for (Facet& facet : bare) facet.crease = 180;
    return bare;
}

Shape Planned(const Shape& shape) {
    Shape planned;
    std::ranges::copy_if(shape, std::back_inserter(planned), &Facet::plan);
    return planned;
}

Bounds Measure(const Shape& shape) {
    Bounds bounds;
    for (const Facet& facet : shape) {
        for (const Corner& corner : facet.corners) bounds.Include(corner.position);
    }
    return bounds;
}

float Volume(const Shape& shape) {
    const Vec3 middle = Measure(shape).Center();
    float sum = 0;
    // Each facet spans a tetrahedron with the middle, negative if it faces inward. A unit cube has
    // 12 facets with a cross of length 1, each 0.5 from the middle: 6 / 6 = 1.
    for (const Facet& facet : shape) sum += glm::dot(facet.Center() - middle, facet.Cross());
    return sum / 6;
}

Joint JointAt(Vec3 position) {
    // An odd step, so that the round numbers that recipes use never lie between two joints.
    constexpr double stepsPerMetre = 20'011.3;
    // A step is about 0.05 mm: 0.5 becomes 10005.65 and rounds to 10006, as does 0.50001.
    return {std::llround(position.x * stepsPerMetre), std::llround(position.y * stepsPerMetre),
            std::llround(position.z * stepsPerMetre)};
}

}  // namespace bake::models
