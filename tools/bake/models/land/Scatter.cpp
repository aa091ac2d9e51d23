/*
 * Sets copies of recipe parts down on a `Land`, strewn by chance or spaced along a line. Both ways
 * work out places on the map, take their heights from the land, and leave it to `Planted` to pick
 * a part, build it and move it there. The choices made here draw on the context's seed, handed on
 * through branches of the context, so they repeat from bake to bake.
 */
#include <algorithm>

#include "bake/models/land/Land.h"
#include "bake/models/land/Landscape.h"
#include "engine/base/List.h"

namespace bake::models {
namespace {

/// Where a scattered thing may stand.
class Habitat {
public:
    // The land is kept by reference and must outlive the habitat. The slope becomes a rise per
    // metre, so 45 degrees would be 1.
    Habitat(const Land& country, const Node& part)
        : land(country),
          distance(ReadAs<Vec2>(part.At("distance"))),
          steepest(std::tan(glm::radians(ValueOr(part, "slope", 50.0F)))),
          avoided(ValueOr(part, "avoid", List<Vec3>())) {}

    bool Holds(Vec2 place) const {
        const float remoteness = land.Remoteness(place);
        if (remoteness < distance.x || remoteness > distance.y) return false;
        if (std::ranges::any_of(avoided,
                                [&](Vec3 circle) { return glm::distance(place, Vec2(circle)) < circle.z; }))
            return false;
        // Heights one metre off along x and z give the rise both ways, and the length of the two
        // is the full slope: 0.6 and 0.8 make 1.
        const Vec2 beside(land.HeightAt(place + Vec2(1, 0)), land.HeightAt(place + Vec2(0, 1)));
        return glm::length(beside - land.HeightAt(place)) <= steepest;
    }

private:
    const Land& land;
    Vec2 distance;
    float steepest;
    List<Vec3> avoided;
};

/// One of `choices`, by chance, standing at `place`.
Shape Planted(const Node& choices, const Context& context, Vec3 place, Quat turn) {
    const std::span<const Node> parts = OneOrMany(choices);
    if (parts.empty()) choices.Fail("expected a part, or a list to choose from");
    // The seed alone decides, so callers branch the context for each place, or all would get the
    // same choice.
    const int choice = Random(context.seed).Below(static_cast<int>(parts.size()));
    Shape shape = BuildPart(parts[static_cast<std::size_t>(choice)], context);
    Move(shape, {place, turn});
    return shape;
}

Outline ReadLine(const Land& land, const Node& line) {
    Outline points;
    if (line.IsList()) {
        for (const Node& point : ReadList(line, 2)) points.push_back(ReadAs<Vec2>(point));
        return points;
    }
    const auto way = std::ranges::find(land.features, line.Text(), &Feature::name);
    if (way == land.features.end()) line.Fail("the land has no feature '{}'", line.text);
    for (const Vec3 point : way->spine) points.push_back(OnMap(point));
    return points;
}

Node Number(float value) { return Node::Scalar(fmt::format("{}", value)); }

}  // namespace

Shape Scatter(const Node& part, const Context& context) {
    const Land land(part.At("over"));
    const Habitat habitat(land, part);
    const float spacing = ReadPositive(part.At("spacing"));
    const float cover = ValueOr(part, "cover", 1.0F);
    constexpr float spacingsPerPatch = 3;

    Shape shape;
    for (const Vec2 place : land.Grid(spacing, 0.38F, context.seed)) {
        // Noise stays between -1 and 1, so a cover of 1 keeps every place and 0.5 drops those
        // where it is above 0.
        if (Noise(place / (spacing * spacingsPerPatch), context.seed) > 2 * cover - 1 ||
            !habitat.Holds(place))
            continue;
        // Chance is seeded by the place, not drawn from one running sequence, so a place left out
        // does not change the others.
        Random random = ChanceAt(context.seed, {place, 0});
        const Quat turn = FromEuler({0, random.Between(0, 360), 0});
        Append(shape, Planted(part.At("scatter"), context.Branch(random.Next()),
                              {place.x, land.HeightAt(place), place.y}, turn));
    }
    return shape;
}

Shape Row(const Node& part, const Context& context) {
    const Land land(part.At("over"));
    const Outline line = Offset(ReadLine(land, part.At("line")), -ValueOr(part, "offset", 0.0F), false);
    Ring stops;
    for (const Vec2 place : Pace(line, ReadPositive(part.At("spacing")))) {
        if (glm::clamp(place, land.low, land.high) == place)
            stops.emplace_back(place.x, land.HeightAt(place), place.y);
    }

    // False past the last stop, which makes `more` 0 there.
    const auto isFree = [&](std::size_t i) { return i < stops.size() && !land.OpenAt(OnMap(stops[i])); };
    Shape shape;
    Vec3 step = axis::forward;
    for (std::size_t i = 0; i < stops.size(); ++i) {
        // The last stop keeps the step before it, and a lone stop faces forward.
        if (i + 1 < stops.size()) step = stops[i + 1] - stops[i];
        if (!isFree(i)) continue;
        Context each = context.Branch(i);
        // From (0, 1, 0) to (3, 2, 4) the span is 5, as it is measured on the map, and the climb
        // is 1.
        each.variables.Set("span", Number(glm::length(OnMap(step))));
        each.variables.Set("climb", Number(step.y));
        each.variables.Set("more", Number(isFree(i + 1) ? 1 : 0));
        Append(shape, Planted(part.At("row"), each, stops[i],
                              FromEuler({0, glm::degrees(std::atan2(step.x, step.z)), 0})));
    }
    return shape;
}

}  // namespace bake::models
