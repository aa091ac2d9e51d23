#include "bake/models/Mapping.h"

namespace bake::models {
namespace {

/// The directions in which u and v grow on a face, so that a picture reads rightly from its front.
struct Frame {
    Vec2 Project(Vec3 point) const { return {glm::dot(point, right), glm::dot(point, down)}; }

    Vec3 right;
    Vec3 down;
};

Frame FrameOf(Vec3 normal) {
    const Vec3 right =
        std::abs(normal.y) > 0.98F ? axis::right : glm::normalize(glm::cross(normal, axis::up));
    return {right, glm::cross(normal, right)};
}

Vec3 NearestAxis(Vec3 normal) {
    // Leaning to one axis keeps the two halves of a face at 45 degrees together.
    const Vec3 weight = glm::abs(normal) * Vec3(1, 1.02F, 1.01F);
    const int index = weight.y >= std::max(weight.x, weight.z) ? 1 : weight.z >= weight.x ? 2 : 0;
    Vec3 nearest{0};
    nearest[index] = normal[index] < 0 ? -1 : 1;
    return nearest;
}

void Fit(Facet& facet, const Bounds& bounds, Vec3 side) {
    const Frame frame = FrameOf(side);
    const Vec2 size = glm::max(glm::abs(frame.Project(bounds.Size())), 0.0001F);
    for (Corner& corner : facet.corners)
        corner.uv = frame.Project(corner.position - bounds.Center()) / size + 0.5F;
}

/// Once round y, with the middle of the picture facing forward.
void Wrap(Facet& facet, const Bounds& bounds) {
    const auto around = [&](Vec3 point) {
        const Vec3 spoke = point - bounds.Center();
        return 0.5F - glm::degrees(std::atan2(spoke.x, spoke.z)) / 360;
    };
    const float middle = around(facet.Center());
    for (Corner& corner : facet.corners) {
        const Vec3 spoke = corner.position - bounds.Center();
        const bool onAxis = std::hypot(spoke.x, spoke.z) < bounds.Size().x * 0.05F;
        const float u = onAxis ? middle : around(corner.position);
        corner.uv = {u - std::round(u - middle),
                     (bounds.max.y - corner.position.y) / std::max(bounds.Size().y, 0.0001F)};
    }
}

Vec4 ReadCrop(const Node& part) {
    const Node* cell = part.Find("cell");
    if (!cell) return ValueOr(part, "crop", Vec4(0, 0, 1, 1));
    // Keeps filtering from reaching into the neighbours.
    constexpr float margin = 0.015F;
    const auto n = ReadNumbers(*cell, 2, 2, "[number, cells across]");
    if (n[1] < 1 || n[0] < 0 || n[0] >= n[1] * n[1])
        cell->Fail("there is no cell {} among {} x {}", n[0], n[1], n[1]);
    const Vec2 corner(std::fmod(n[0], n[1]), std::floor(n[0] / n[1]));
    return Vec4(corner + margin, corner + 1.0F - margin) / n[1];
}

}  // namespace

void Map(Shape& shape, const Node& part, Mapping usual) {
    const Mapping mapping = ValueOr(part, "uv", usual);
    if (mapping == Mapping::world) return;
    const Bounds bounds = Measure(shape);
    const Vec4 crop = ReadCrop(part);
    for (Facet& facet : shape) {
        if (std::exchange(facet.mapped, true)) continue;
        if (mapping == Mapping::local) MapByPlace(facet);
        if (mapping == Mapping::fit) Fit(facet, bounds, NearestAxis(facet.Normal()));
        if (mapping == Mapping::top) Fit(facet, bounds, axis::up);
        if (mapping == Mapping::front) Fit(facet, bounds, axis::forward);
        if (mapping == Mapping::wrap) Wrap(facet, bounds);
        for (Corner& corner : facet.corners)
            corner.uv = glm::mix(Vec2(crop), Vec2(crop.z, crop.w), corner.uv);
    }
}

void MapByPlace(Facet& facet) {
    // A curved surface shares a few frames, or its texture would break at every edge.
    const Frame frame = FrameOf(facet.crease > 0 ? NearestAxis(facet.Normal()) : facet.Normal());
    for (Corner& corner : facet.corners) corner.uv = frame.Project(corner.position) / facet.tile.value_or(1);
}

}  // namespace bake::models
