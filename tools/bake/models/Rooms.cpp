#include <algorithm>
#include <limits>

#include "bake/models/Paint.h"
#include "bake/models/Solids.h"

namespace bake::models {
namespace {

constexpr float halfWall = 0.2F;
constexpr Vec2 usualDoorway{2, 2.4F};
constexpr float usualHeight = 3.2F;
constexpr float halfRib = 0.2F;
constexpr float ribDepth = 0.12F;
constexpr float beamDepth = 0.25F;
constexpr float tolerance = 0.001F;

struct Doorway {
    const Node* node;
    Vec2 at;
    Vec2 size;
    float sill;
    int rooms = 0;  ///< How many it was cut into.
    Vec2 along{0};  ///< Its wall's direction, either way.
    bool ontoBareArea = false;
};

/// A hole in a wall: lower left and upper right.
struct Hole {
    Vec4 at;
    /// Whatever is built round an area without walls frames its own openings, so a doorway onto one is a
    /// bare hole.
    bool framed;
};

/// One wall of a room, as seen from inside. Its places are metres from the left corner, and up from the
/// floor.
struct Side {
    Vec2 Inward() const { return {along.y, -along.x}; }

    Vec3 At(float across, float up, float out = 0) const {
        const Vec2 point = start + along * across + Inward() * out;
        return {point.x, up, point.y};
    }

    Vec2 start;
    Vec2 along;
    float length;
    float height;
    std::vector<Hole> holes{};
};

Doorway ReadDoorway(const Node& node) {
    const std::vector<float> read = ReadNumbers(node, 2, 5, "[x, z] or [x, z, width, height, sill]");
    const auto numberOr = [&](std::size_t i, float usual) { return i < read.size() ? read[i] : usual; };
    return {&node,
            {read[0], read[1]},
            {numberOr(2, usualDoorway.x), numberOr(3, usualDoorway.y)},
            numberOr(4, 0)};
}

/// False if the doorway is not in this side.
bool Cut(Side& side, Doorway& doorway) {
    const Vec2 offset = doorway.at - side.start;
    const float middle = glm::dot(offset, side.along);
    if (std::abs(glm::dot(offset, side.Inward()) + halfWall) > tolerance || middle < 0 ||
        middle > side.length)
        return false;
    const Vec4 hole(middle - doorway.size.x / 2, doorway.sill, middle + doorway.size.x / 2,
                    doorway.sill + doorway.size.y);
    if (hole.x < -tolerance || hole.z > side.length + tolerance || hole.w > side.height + tolerance)
        doorway.node->Fail("this doorway runs off a wall that is {} by {}", side.length, side.height);
    side.holes.push_back({hole, !doorway.ontoBareArea});
    doorway.along = side.along;
    ++doorway.rooms;
    return true;
}

Shape Coated(Shape shape, const Node& style, Role role = Role::also) {
    RequireKeys(style, {"color", "material", "tile", "upTo", "spacing"});
    Coat(shape, style);
    for (Facet& facet : shape) facet.role = role;
    return shape;
}

/// The wall between two heights, less its holes.
Shape Band(const Side& side, float bottom, float top) {
    Shape shape;
    const auto add = [&](float left, float right, float low, float high) {
        if (right - left < tolerance || high - low < tolerance) return;
        AddQuad(shape, side.At(left, low), side.At(left, high), side.At(right, high), side.At(right, low));
    };
    float left = 0;
    for (const auto& [hole, framed] : side.holes) {
        add(left, hole.x, bottom, top);
        add(hole.x, hole.z, bottom, std::min(top, hole.y));
        add(hole.x, hole.z, std::max(bottom, hole.w), top);
        left = hole.z;
    }
    add(left, side.length, bottom, top);
    return shape;
}

/// This room's half of the way through each hole.
Shape Reveals(const Side& side) {
    Shape shape;
    for (const auto& [hole, framed] : side.holes) {
        if (!framed) continue;
        const std::array<Vec2, 4> rim{
            {{hole.x, hole.y}, {hole.x, hole.w}, {hole.z, hole.w}, {hole.z, hole.y}}};
        for (std::size_t i = 0; i < rim.size(); ++i) {
            const Vec2 from = rim[i];
            const Vec2 to = rim[(i + 1) % rim.size()];
            AddQuad(shape, side.At(from.x, from.y), side.At(to.x, to.y), side.At(to.x, to.y, -halfWall),
                    side.At(from.x, from.y, -halfWall));
        }
    }
    return shape;
}

/// Evenly spaced pillars, each with its half of a beam across a room of that `width`.
Shape Ribs(const Side& side, float width, float spacing) {
    Shape shape;
    const float under = side.height - beamDepth;
    const int bays = static_cast<int>(std::round(side.length / spacing));
    for (int bay = 1; bay < bays; ++bay) {
        const float left = side.length * static_cast<float>(bay) / static_cast<float>(bays) - halfRib;
        const float right = left + 2 * halfRib;
        const auto post = [&](float up) {
            return Ring{side.At(left, up), side.At(left, up, ribDepth), side.At(right, up, ribDepth),
                        side.At(right, up)};
        };
        const auto beam = [&](float out) {
            return Ring{side.At(left, side.height, out), side.At(left, under, out),
                        side.At(right, under, out), side.At(right, side.height, out)};
        };
        const auto addChannel = [&](const Ring& from, const Ring& to) {
            for (std::size_t i = 0; i + 1 < from.size(); ++i)
                AddQuad(shape, from[i], to[i], to[i + 1], from[i + 1]);
        };
        addChannel(beam(0), beam(width / 2));
        const auto isInTheWay = [&](const Hole& hole) { return right > hole.at.x && left < hole.at.z; };
        if (std::ranges::none_of(side.holes, isInTheWay)) addChannel(post(0), post(under));
    }
    return shape;
}

void AddWall(Shape& shape, const Side& side, const Node& look) {
    float bottom = 0;
    for (const Node& style : OneOrMany(look.At("walls"))) {
        const float top = std::min(ValueOr(style, "upTo", side.height), side.height);
        Append(shape, Coated(Band(side, bottom, top), style));
        bottom = top;
    }
    Append(shape, Coated(Reveals(side), look.At("floor")));
}

bool HasWalls(const Node& room) { return ValueOr(room, "walls", true); }

/// The room's walls, seen from inside, clockwise from above.
std::array<Side, 4> SidesOf(const Node& room, float height) {
    const std::vector<float> area = ReadNumbers(room.At("area"), 4, 4, "[west, south, east, north]");
    const Vec2 low = Vec2(area[0], area[1]) + halfWall;
    const Vec2 high = Vec2(area[2], area[3]) - halfWall;
    if (low.x >= high.x || low.y >= high.y) room.Fail("an area is [west, south, east, north]");
    const std::array<Vec2, 4> corners{low, {low.x, high.y}, high, {high.x, low.y}};
    std::array<Side, 4> sides{};
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 run = corners[(i + 1) % corners.size()] - corners[i];
        sides[i] = {corners[i], glm::normalize(run), glm::length(run), height};
    }
    return sides;
}

/// An area without walls, such as open ground or the inside of walls that other parts build, only joins the
/// plan, so that the eye can follow its doorways.
void MarkBareArea(const Node& room, std::span<Doorway> doorways) {
    RequireKeys(room, {"area", "walls", "height"});
    for (Side& side : SidesOf(room, std::numeric_limits<float>::max())) {
        for (Doorway& doorway : doorways) {
            if (Cut(side, doorway)) doorway.ontoBareArea = true;
        }
    }
}

void AddRoom(Shape& shape, const Node& room, const Node& looks, std::span<Doorway> doorways) {
    RequireKeys(room, {"area", "height", "look", "walls"});
    const Node& look = looks.At(ReadAs<std::string>(room.At("look")));
    RequireKeys(look, {"floor", "ceiling", "walls", "ribs"});
    const float height = PositiveOr(room, "height", usualHeight);
    std::array<Side, 4> sides = SidesOf(room, height);
    const Vec2 size = sides[2].start - sides[0].start;

    Ring floor;
    Ring ceiling;
    for (std::size_t i = 0; i < sides.size(); ++i) {
        Side& side = sides[i];
        for (Doorway& doorway : doorways) Cut(side, doorway);
        std::ranges::sort(side.holes, {}, [](const Hole& hole) { return hole.at.x; });
        AddWall(shape, side, look);
        floor.push_back(side.At(0, 0));
        ceiling.insert(ceiling.begin(), side.At(0, height));

        const bool isLong = (size.y >= size.x) == (i % 2 == 0);
        // They are not collided with, so that nobody who slides along a wall is caught.
        if (const Node* ribs = look.Find("ribs"); ribs && isLong)
            Append(shape, Coated(Ribs(side, std::min(size.x, size.y), ReadPositive(ribs->At("spacing"))),
                                 *ribs, Role::seen));
    }
    for (const auto& [ring, key] : {std::pair(floor, "floor"), std::pair(ceiling, "ceiling")}) {
        Shape flat;
        AddPolygon(flat, ring);
        Append(shape, Coated(flat, look.At(key)));
    }
}

/// Each room's area at the top of its walls, over which the eye sees from outside, and each doorway upright
/// on its line, for the game to see which rooms the eye can look into.
void AddPlan(Shape& shape, const Node& part, std::span<const Doorway> doorways) {
    Shape plan;
    for (const Node& room : part.At("rooms").Entries()) {
        const std::vector<float> area = ReadNumbers(room.At("area"), 4, 4, "[west, south, east, north]");
        const float top = PositiveOr(room, "height", usualHeight);
        AddQuad(plan, {area[0], top, area[1]}, {area[0], top, area[3]}, {area[2], top, area[3]},
                {area[2], top, area[1]});
    }
    for (const Doorway& doorway : doorways) {
        const Vec2 half = doorway.along * (doorway.size.x / 2);
        const Vec2 from = doorway.at - half;
        const Vec2 to = doorway.at + half;
        const float top = doorway.sill + doorway.size.y;
        AddQuad(plan, {from.x, doorway.sill, from.y}, {from.x, top, from.y}, {to.x, top, to.y},
                {to.x, doorway.sill, to.y});
    }
    for (Facet& facet : plan) facet.plan = true;
    Append(shape, plan);
}

}  // namespace

Shape Rooms(const Node& part) {
    std::vector<Doorway> doorways;
    for (const Node& node : ReadList(part.At("doorways"), 0)) doorways.push_back(ReadDoorway(node));
    Shape shape;
    // First, so that the rooms know which of their doorways are bare holes.
    for (const Node& room : part.At("rooms").Entries()) {
        if (!HasWalls(room)) MarkBareArea(room, doorways);
    }
    for (const Node& room : part.At("rooms").Entries()) {
        if (HasWalls(room)) AddRoom(shape, room, part.At("looks"), doorways);
    }
    for (const Doorway& doorway : doorways) {
        // One on the edge of an area without walls alone leads outside.
        if (doorway.rooms != 2 && !(doorway.rooms == 1 && doorway.ontoBareArea))
            doorway.node->Fail(
                "a doorway must lie on the line between two rooms, or on the edge of an area without walls");
    }
    for (Facet& facet : shape) facet.shuts = true;
    AddPlan(shape, part, doorways);
    return shape;
}

}  // namespace bake::models
