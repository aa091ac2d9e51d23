/*
 * Darkens corners by how much nearby geometry hides the view from them. Occlude puts the triangles
 * into a tree of boxes, casts a fan of rays from a sample near each corner, and averages the
 * results over corners that belong together before it touches any colour. The tree is a flat list
 * in depth-first order, so a ray walks it by index without a stack.
 */
#include "bake/models/Occlusion.h"

#include <algorithm>
#include <map>

namespace bake::models {
namespace {

// Solves for the two coordinates of the hit within the triangle, x and y, and the distance along
// the ray, z. The determinant's sign is divided out, so both sides of a triangle block. It is 0 if
// the ray runs parallel to the triangle or the triangle has no area.
bool Hits(const std::array<Vec3, 3>& triangle, Vec3 origin, Vec3 direction, float reach) {
    const Vec3 first = triangle[1] - triangle[0];
    const Vec3 second = triangle[2] - triangle[0];
    const Vec3 offset = origin - triangle[0];
    const Vec3 p = glm::cross(direction, second);
    const Vec3 q = glm::cross(offset, first);
    const float determinant = glm::dot(first, p);
    if (determinant == 0) return false;
    const Vec3 hit = Vec3(glm::dot(offset, p), glm::dot(direction, q), glm::dot(second, q)) / determinant;
    return hit.x >= 0 && hit.y >= 0 && hit.x + hit.y <= 1 && hit.z > 0 && hit.z < reach;
}

bool Enters(const Bounds& box, Vec3 origin, Vec3 inverseDirection, float reach) {
    const Vec3 low = (box.min - origin) * inverseDirection;
    const Vec3 high = (box.max - origin) * inverseDirection;
    const Vec3 in = glm::min(low, high);
    const Vec3 out = glm::max(low, high);
    // The ray is inside the box from its last entry to its first exit; 0 and `reach` limit this to
    // the stretch in use.
    return std::max({in.x, in.y, in.z, 0.0F}) <= std::min({out.x, out.y, out.z, reach});
}

/// The share of the view from `point` that is taken by things within `reach`.
float Enclosure(const Blockers& blockers, Vec3 point, Vec3 normal, float reach) {
    constexpr int rays = 24;
    constexpr float goldenAngle = 2.399963F;
    const Quat frame = LookRotation(normal).value_or(Quat(1, 0, 0, 0));
    int blocked = 0;
    for (int i = 0; i < rays; ++i) {
        const float share = (static_cast<float>(i) + 0.5F) / rays;
        const float angle = goldenAngle * static_cast<float>(i);
        // Even spacing over a disc, lifted onto the hemisphere, puts more rays near the normal.
        // Each has length 1: the squares are `share` and 1 - `share`.
        const Vec3 ray(Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(share), std::sqrt(1 - share));
        // The start is lifted by a thousandth of `reach` so that the facet does not block its own
        // rays.
        if (blockers.Block(point + normal * (reach * 0.001F), frame * ray, reach)) ++blocked;
    }
    return static_cast<float>(blocked) / rays;
}

}  // namespace

Blockers::Blockers(const Shape& shape) {
    for (const Facet& facet : shape) {
        triangles.push_back(
            {facet.corners[0].position, facet.corners[1].position, facet.corners[2].position});
    }
    Split(triangles);
}

void Blockers::Split(std::span<Triangle> some) {
    constexpr std::size_t mostLeaves = 6;
    Bounds bounds;
    for (const Triangle& triangle : some) {
        for (const Vec3 corner : triangle) bounds.Include(corner);
    }
    // Kept as an index because the recursion grows `branches` and may move its elements.
    const std::size_t own = branches.size();
    branches.push_back({bounds});
    if (some.size() <= mostLeaves) {
        branches[own].leaves = some;
    } else {
        const Vec3 size = bounds.Size();
        const int longest = std::ranges::max({0, 1, 2}, {}, [&](int i) { return size[i]; });
        // The sum of the corners sorts like their centre. Later sorts stay within their own half,
        // so the spans of finished leaves keep their triangles. Seven triangles split into 3 and
        // 4.
        std::ranges::sort(some, {}, [&](const Triangle& t) { return (t[0] + t[1] + t[2])[longest]; });
        Split(some.first(some.size() / 2));
        Split(some.subspan(some.size() / 2));
    }
    branches[own].after = branches.size();
}

bool Blockers::Block(Vec3 origin, Vec3 direction, float reach) const {
    constexpr float neverZero = 1e-20F;
    // A component of 0 would give an infinite inverse, and NaN for an origin on a box's side.
    const Vec3 inverse = 1.0F / (direction + neverZero);
    for (std::size_t i = 0; i < branches.size();) {
        const Branch& branch = branches[i];
        // Entering a box leads to the next one in the list; missing it skips all boxes nested in
        // it.
        i = Enters(branch.bounds, origin, inverse, reach) ? i + 1 : branch.after;
        for (const Triangle& triangle : branch.leaves) {
            if (Hits(triangle, origin, direction, reach)) return true;
        }
    }
    return false;
}

void Occlude(Shape& shape) {
    if (std::ranges::none_of(shape, [](const Facet& facet) { return facet.occlusion > 0; })) return;
    const Blockers blockers(shape);
    const float reach = glm::length(Measure(shape).Size()) * 0.15F;

    // Corners that are shaded as one share their darkness, so no seams show between them.
    const auto placeOf = [](const Facet& facet, const Corner& corner) {
        return std::pair(JointAt(corner.position),
                         JointAt(facet.crease > 0 ? Vec3(0) : facet.Normal() * 0.001F));
    };
    std::map<std::pair<Joint, Joint>, Vec2> sums;
    for (const Facet& facet : shape) {
        for (const Corner& corner : facet.corners) {
            // The corner itself is often buried in the next part.
            const Vec3 sample = glm::mix(corner.position, facet.Center(), 0.3F);
            // x adds up the enclosure and y counts the samples. Means of 0.25 and 0.75 give 0.5,
            // which an `occlusion` of 0.5 turns into a factor of 0.75.
            sums[placeOf(facet, corner)] += Vec2(Enclosure(blockers, sample, facet.Normal(), reach), 1);
        }
    }
    for (Facet& facet : shape) {
        for (Corner& corner : facet.corners) {
            const Vec2 sum = sums.at(placeOf(facet, corner));
            corner.color *= Color(Vec3(1 - facet.occlusion * sum.x / sum.y), 1);
        }
    }
}

}  // namespace bake::models
