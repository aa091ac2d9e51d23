/*
 * Builds boxes, extruded outlines, quads and polygons from their recipe nodes. Box and Extrude lay
 * flat outlines at several heights along y and join them into walls, with sloping bands where
 * there is a bevel. Each solid is built round the origin in one fixed pose, and only the last step
 * moves or turns it into place.
 */
#include <algorithm>

#include "bake/models/Curves.h"
#include "bake/models/Solids.h"

namespace bake::models {
namespace {

Ring AtHeight(const Outline& outline, float y) {
    Ring ring;
    for (const Vec2 point : outline) ring.emplace_back(point.x, y, point.y);
    return ring;
}

/// A rectangle with its corners cut off by `cut`.
Outline Octagon(Vec2 half, float cut) {
    // The order of the points matters, as rings are joined point by point. For a half size of (2,
    // 1) and a cut of 0.25 they begin (2, -0.75), (2, 0.75), (1.75, 1). A cut of 0 still gives
    // eight points, in coinciding pairs.
    const Vec2 in = half - cut;
    return {{half.x, -in.y}, {half.x, in.y},   {in.x, half.y},   {-in.x, half.y},
            {-half.x, in.y}, {-half.x, -in.y}, {-in.x, -half.y}, {in.x, -half.y}};
}

/// The turn that makes a quad, which starts out facing back, face another way.
Quat TurnToFace(Facing facing) {
    // The entries follow the order of `Facing`, which serves as the index; a change to one needs
    // the same change to the other.
    constexpr std::array<Vec3, 6> turns{
        {{0, -90, 0}, {0, 90, 0}, {90, 0, 0}, {-90, 0, 0}, {0, 180, 0}, {0, 0, 0}}};
    return FromEuler(turns.at(static_cast<std::size_t>(facing)));
}

}  // namespace

Shape Box(const Node& part) {
    const Node& size = part.At("box");
    Bounds box;
    // Two lists are opposite corners, in either order; anything else is a size centred on the
    // origin.
    if (size.items.size() == 2 && size.items[0].IsList()) {
        for (const Node& corner : size.items) box.Include(ReadAs<Vec3>(corner));
    } else {
        for (const float side : {-0.5F, 0.5F}) box.Include(ReadTriple(size) * side);
    }
    const Vec3 half = box.Size() / 2.0F;
    const float thinnest = std::min({half.x, half.y, half.z});
    if (thinnest <= 0) size.Fail("a box needs a size on every axis; a flat thing is a `quad`");
    // Stopping at 95% of the thinnest half keeps some of every flat side. A box of 2 x 1 x 1 has a
    // thinnest half of 0.5, so its bevel ends at 0.475.
    const float bevel = std::clamp(ValueOr(part, "bevel", 0.0F), 0.0F, thinnest * 0.95F);

    const Outline side = Octagon({half.x, half.z}, bevel);
    // A cut of 0 makes this a plain rectangle that still has eight points, to pair off with those
    // of `side`.
    const Outline end = Octagon(Vec2(half.x, half.z) - bevel, 0);
    Shape shape = Skin(std::array{AtHeight(end, -half.y), AtHeight(side, bevel - half.y),
                                  AtHeight(side, half.y - bevel), AtHeight(end, half.y)});
    Move(shape, {box.Center()});
    return shape;
}

Shape Extrude(const Node& part) {
    std::vector<Outline> outlines{ReadOutline(part.At("extrude"))};
    if (const Node* holes = part.Find("holes")) {
        // Holes run the other way round, so the same calls that build the outer walls make theirs
        // face into the opening.
        for (const Node& hole : holes->Elements())
            std::ranges::reverse(outlines.emplace_back(ReadOutline(hole)));
    }
    const float half = ReadPositive(part.At("depth")) / 2;
    const float bevel = std::clamp(ValueOr(part, "bevel", 0.0F), 0.0F, half);

    Shape shape;
    std::vector<Outline> faces;
    Outline points;
    for (const Outline& outline : outlines) {
        const Outline& face = faces.emplace_back(Offset(outline, bevel, true));
        // Triangle indices count through all faces in turn, so `points` must be joined in the same
        // order. After an outer face of 4 points, the first hole begins at index 4.
        points.insert(points.end(), face.begin(), face.end());
        AddBand(shape, AtHeight(face, -half), AtHeight(outline, bevel - half));
        AddBand(shape, AtHeight(outline, bevel - half), AtHeight(outline, half - bevel));
        AddBand(shape, AtHeight(outline, half - bevel), AtHeight(face, half));
    }
    std::vector<TriangleIndices> triangles;
    try {
        triangles = Triangulate(faces);
    } catch (const Fault& fault) {
        part.Fail("{}{}", fault.what(), bevel > 0 ? ", or the bevel is too wide for it" : "");
    }
    const Ring bottom = AtHeight(points, -half);
    const Ring top = AtHeight(points, half);
    for (const auto [a, b, c] : triangles) {
        AddTriangle(shape, bottom[a], bottom[b], bottom[c]);
        // Swapping two corners makes the top face away from the bottom.
        AddTriangle(shape, top[a], top[c], top[b]);
    }
    LayAlong(shape, ValueOr(part, "axis", Axis::z));
    return shape;
}

Shape Quad(const Node& part) {
    const Vec2 half = ReadPair(part.At("quad")) / 2.0F;
    Shape shape;
    AddQuad(shape, {-half, 0}, {-half.x, half.y, 0}, {half, 0}, {half.x, -half.y, 0});
    Move(shape, {.rotation = TurnToFace(ValueOr(part, "facing", Facing::back))});
    return shape;
}

Shape Polygon(const Node& part) {
    Ring ring;
    for (const Node& point : ReadList(part.At("polygon"), 3)) ring.push_back(ReadAs<Vec3>(point));
    Shape shape;
    AddPolygon(shape, ring);
    return shape;
}

}  // namespace bake::models
