/*
 * Changes the triangles of a part before it is placed. Deform bends them out of shape in a fixed
 * order, in which each step measures what the one before it has left, and finally drops triangles
 * that have lost their area. ChooseFaces relies on that when it compares normals to remove faces;
 * it then sets roles and turns or doubles what remains.
 */
#include "bake/models/Deform.h"

namespace bake::models {
namespace {

/// Halves every edge that is too long. Both facets on an edge decide alike, so no cracks open.
void Divide(Shape& shape, const Node& limit) {
    constexpr std::size_t mostFacets = 200'000;
    const float longest = ReadPositive(limit);
    // `i` stays on a facet until its longest edge is short enough, and the halves added at the end
    // get their turn later. With a limit of 1, an edge of 3 goes through 1.5 to 0.75.
    for (std::size_t i = 0; i < shape.size();) {
        const auto length = [&](std::size_t edge) {
            return glm::distance(shape[i].corners[edge].position, shape[i].corners[(edge + 1) % 3].position);
        };
        const std::size_t edge = std::ranges::max({0U, 1U, 2U}, {}, length);
        if (length(edge) <= longest) {
            ++i;
            continue;
        }
        if (shape.size() > mostFacets) limit.Fail("this makes more than {} triangles", mostFacets);
        // A copy, so that `a` and `b` do not point into `shape`, which may move in memory when it
        // grows.
        Facet other = shape[i];
        const Corner& a = other.corners[edge];
        const Corner& b = other.corners[(edge + 1) % 3];
        const Corner middle{(a.position + b.position) / 2.0F, (a.uv + b.uv) / 2.0F,
                            (a.color + b.color) / 2.0F};
        // Each half swaps one end of the edge for the middle and keeps its other two corners in
        // place, so both still face the same way.
        shape[i].corners[edge] = other.corners[(edge + 1) % 3] = middle;
        shape.push_back(std::move(other));
    }
}

/// Calls `move` with each position and how far up the shape it lies, from 0 to 1.
template <class Mover>
void Reshape(Shape& shape, Mover move) {
    // Measured once before anything moves, so every share refers to the shape as it was. The least
    // height keeps a flat shape from dividing by zero and gives it a share of 0.
    const Bounds bounds = Measure(shape);
    const float height = std::max(bounds.Size().y, 0.0001F);
    for (Facet& facet : shape) {
        for (Corner& corner : facet.corners)
            move(corner.position, (corner.position.y - bounds.min.y) / height);
    }
}

void Bend(Shape& shape, float degrees) {
    const Bounds bounds = Measure(shape);
    const float angle = glm::radians(degrees);
    // An arc with this radius is as long as the shape is high, so the line at z = 0 keeps its
    // length. A height of 2 bent by 90 degrees has a radius of 1.27, and its top at z = 0 ends
    // 1.27 above the bottom and at z = 1.27. An angle of 0 would divide by zero, so Deform leaves
    // that out.
    const float radius = bounds.Size().y / angle;
    Reshape(shape, [&](Vec3& point, float share) {
        const float arm = radius - point.z;
        point.y = bounds.min.y + arm * std::sin(angle * share);
        point.z = radius - arm * std::cos(angle * share);
    });
}

}  // namespace

void Deform(Shape& shape, const Node& part, std::uint64_t seed) {
    // Comes first, since the later steps move only corners, and a long side without any in between
    // would stay straight.
    if (const Node* limit = part.Find("divide")) Divide(shape, *limit);
    if (const Node* taper = part.Find("taper")) {
        const Vec2 top = ReadPair(*taper);
        const Vec3 middle = Measure(shape).Center();
        Reshape(shape, [&](Vec3& point, float share) {
            // Sizes blend from the full one at the bottom to `top`: with 0.5 for x, the middle of
            // the height is 0.75 as wide. The height itself stays.
            point = middle + (point - middle) * glm::mix(Vec3(1), Vec3(top.x, 1, top.y), share);
        });
    }
    if (const auto lean = Optional<Vec2>(part, "lean")) {
        Reshape(shape, [&](Vec3& point, float share) { point += Vec3(lean->x, 0, lean->y) * share; });
    }
    if (const float degrees = ValueOr(part, "bend", 0.0F); degrees != 0) Bend(shape, degrees);
    if (const auto droop = Optional<float>(part, "droop")) {
        const Vec3 size = Measure(shape).Size();
        // The fall grows with the square of the distance from the y axis. With a `droop` of 0.2 on
        // a shape 4 wide and deep about that axis, the middle of a side falls by 0.2 and a corner
        // by 0.4.
        const float radius = std::max(size.x, size.z) / 2;
        Reshape(shape, [&](Vec3& point, float /*share*/) {
            point.y -= *droop * (point.x * point.x + point.z * point.z) / (radius * radius);
        });
    }
    if (const Node* rough = part.Find("rough")) {
        const Vec3 reach = ReadTriple(*rough);
        Reshape(shape, [&](Vec3& point, float /*share*/) {
            // Chance comes from the place and not from the order of the corners, so facets that
            // share a corner move it alike and stay joined.
            Random random = ChanceAt(seed, point);
            point += Stray(random, reach);
        });
    }
    // A box tapered to a point, for example, leaves the triangles of its top without area, and so
    // without a normal.
    std::erase_if(shape, [](const Facet& facet) { return facet.Cross() == Vec3(0); });
}

void ChooseFaces(Shape& shape, const Node& part) {
    // Taking a room's wall away may open it onto what its plan does not know, so the plan goes too.
    const auto remove = [&](const auto& isOut) {
        bool opened = false;
        // Facets of the plan are passed over here, and go only in a second pass, since some may
        // stand in the list before the wall that is taken away.
        std::erase_if(shape, [&](const Facet& facet) {
            if (facet.plan || !isOut(facet)) return false;
            opened = opened || facet.shuts;
            return true;
        });
        if (opened) std::erase_if(shape, [](const Facet& facet) { return facet.plan; });
    };
    if (const Node* omitted = part.Find("omit")) {
        for (const Node& facing : OneOrMany(*omitted)) {
            const Vec3 direction = DirectionOf(ReadAs<Facing>(facing));
            // More than 0.9 means within about 26 degrees of the facing, so `omit` takes only
            // faces that clearly look that way. `keep` is more generous and retains those up to
            // about 78 degrees away.
            remove([&](const Facet& facet) { return glm::dot(facet.Normal(), direction) > 0.9F; });
        }
    }
    if (const auto kept = Optional<Facing>(part, "keep")) {
        remove([&](const Facet& facet) { return glm::dot(facet.Normal(), DirectionOf(*kept)) < 0.2F; });
    }
    if (const Node* corners = part.Find("without")) {
        Bounds box;
        for (const Node& corner : ReadList(*corners, 2)) box.Include(ReadAs<Vec3>(corner));
        remove([&](const Facet& facet) {
            // The clamp changes nothing only for a centre inside the box, borders included. The
            // centre decides for the whole facet, even if its corners lie outside.
            return glm::clamp(facet.Center(), box.min, box.max) == facet.Center();
        });
    }
    if (const auto role = Optional<Role>(part, "collider")) {
        // Facets that already have the role `only` keep it, whatever the part around them asks
        // for.
        for (Facet& facet : shape) facet.role = facet.role == Role::only ? facet.role : *role;
    }
    // Turned after the choice of faces, so `omit` and `keep` mean the facings from before the
    // turn.
    if (ValueOr(part, "inside", false)) Flip(shape);
    if (ValueOr(part, "twoSided", false)) {
        // The copy is taken last, so the backs have the same roles and the same gaps as the
        // fronts.
        Shape backs = shape;
        Flip(backs);
        Append(shape, backs);
    }
}

}  // namespace bake::models
