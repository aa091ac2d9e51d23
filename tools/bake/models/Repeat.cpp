/*
 * Turns the placing entries of a recipe into poses and moves. ReadCopies picks a reader by the
 * form of `repeat` and returns one pose per copy, while Position and Mirror change the facets of a
 * shape in place. Both work about the origin of the space the shape is in at that moment, so
 * mirroring before or after positioning gives different results.
 */
#include "bake/models/Repeat.h"

namespace bake::models {
namespace {

std::vector<Pose> Listed(const Node& places) {
    std::vector<Pose> poses;
    for (const Node& place : places.items) {
        std::vector<float> n = ReadNumbers(place, 3, 4, "[x, y, z] or [x, y, z, turn]");
        // A place without a turn gets a turn of 0.
        n.resize(4);
        poses.push_back({{n[0], n[1], n[2]}, FromEuler({0, n[3], 0})});
    }
    return poses;
}

std::vector<Pose> Grid(const Node& repeat) {
    RequireKeys(repeat, {"count", "step"});
    const Node& counts = repeat.At("count");
    if (counts.items.size() != 3) counts.Fail("expected one count, or three for a grid");
    const Vec3 step = ReadTriple(repeat.At("step"));
    std::vector<Pose> poses;
    // x runs fastest: counts [2, 1, 2] with a step of [3, 0, 4] give (0, 0, 0), (3, 0, 0), (0, 0,
    // 4), (3, 0, 4).
    for (int z = 0; z < ReadCount(counts.items[2], 1); ++z) {
        for (int y = 0; y < ReadCount(counts.items[1], 1); ++y) {
            for (int x = 0; x < ReadCount(counts.items[0], 1); ++x) poses.push_back({step * Vec3(x, y, z)});
        }
    }
    return poses;
}

std::vector<Pose> Row(const Node& repeat) {
    RequireKeys(repeat, {"count", "step", "around", "arc"});
    const int count = ReadCount(repeat.At("count"), 0);
    const Vec3 step = ValueOr(repeat, "step", Vec3(0));
    Vec3 turn{0};
    if (const auto around = Optional<Axis>(repeat, "around")) {
        // An arc has a copy at both ends; a whole ring must not.
        const auto arc = Optional<float>(repeat, "arc");
        // Five copies on an arc of 90 stand 90 / 4 = 22.5 degrees apart, four in a whole ring 360
        // / 4 = 90. The floor of 1 avoids dividing by zero for a single copy on an arc.
        turn[static_cast<int>(*around)] =
            arc.value_or(360) / static_cast<float>(std::max(arc ? count - 1 : count, 1));
    }
    std::vector<Pose> poses;
    poses.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        poses.push_back({step * static_cast<float>(i), FromEuler(turn * static_cast<float>(i))});
    return poses;
}

}  // namespace

std::vector<Pose> ReadCopies(const Node& repeat) {
    if (repeat.IsScalar()) return std::vector<Pose>(static_cast<std::size_t>(ReadCount(repeat, 0)));
    if (repeat.IsList()) return Listed(repeat);
    if (const Node* table = repeat.Find("each")) {
        RequireKeys(repeat, {"each"});
        return std::vector<Pose>(table->Entries().size());
    }
    return repeat.At("count").IsList() ? Grid(repeat) : Row(repeat);
}

Vec3 ReadTurn(const Node& node) {
    return node.IsScalar() ? Vec3(0, ReadAs<float>(node), 0) : ReadAs<Vec3>(node);
}

void Position(Shape& shape, const Node& part, std::uint64_t seed) {
    Vec3 scale = part.Find("scale") ? ReadTriple(part.At("scale")) : Vec3(1);
    Vec3 turn = part.Find("turn") ? ReadTurn(part.At("turn")) : Vec3(0);
    Vec3 shift = ValueOr(part, "at", Vec3(0));
    if (const Node* jitter = part.Find("jitter")) {
        RequireKeys(*jitter, {"at", "turn", "scale"});
        // One generator serves all three in this order, so adding a jitter `at` changes the turn
        // and scale that the same seed gives.
        Random random(seed);
        if (const Node* reach = jitter->Find("at")) shift += Stray(random, ReadTriple(*reach));
        if (const Node* reach = jitter->Find("turn")) turn += Stray(random, ReadTurn(*reach));
        scale *= 1 + ValueOr(*jitter, "scale", 0.0F) * random.Between(-1, 1);
    }
    Move(shape, {.rotation = FromEuler(turn), .scale = scale});
    if (const auto on = Optional<Vec3>(part, "on")) {
        if (part.Find("at")) part.At("on").Fail("a part is placed by `at` or by `on`, not by both");
        // Measured after scale and turn, so that the lowest point lands on `on`: a bottom at y =
        // -0.5 and an `on` at y = 2 shift by 2.5. A jittered `at` still adds to that.
        shift += *on - Vec3(0, Measure(shape).min.y, 0);
    }
    Move(shape, {shift});
}

void Mirror(Shape& shape, const Node& axes) {
    for (const Node& across : OneOrMany(axes)) {
        Pose mirror;
        mirror.scale[static_cast<int>(ReadAs<Axis>(across))] = -1;
        // Copies everything so far, earlier images included, so two axes leave four shapes.
        Shape image = shape;
        Move(image, mirror);
        // Only a mirroring across x swaps left and right, and a second one swaps them back.
        for (Facet& facet : image) facet.otherSide = facet.otherSide != (mirror.scale.x < 0);
        Append(shape, image);
    }
}

}  // namespace bake::models
