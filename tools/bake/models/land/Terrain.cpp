/*
 * Turns a `Land` into triangles: the ground to be seen, and a wall round its open parts. The
 * ground starts as corners on the map, which are given heights and colours, joined by Delaunay
 * triangles, thinned at the rim and then painted by feature and by slope. The wall follows the
 * line of equal remoteness through a square grid.
 */
#include <algorithm>
#include <ranges>

#include "bake/models/Paint.h"
#include "bake/models/land/Delaunay.h"
#include "bake/models/land/Land.h"
#include "bake/models/land/Landscape.h"

namespace bake::models {
namespace {

/// Later features get their corners first, and a loose grid fills the rest.
Outline ChooseCorners(const Land& land, float spacing, float margin) {
    Outline chosen;
    const auto isFree = [&](Vec2 place, float gap) {
        return std::ranges::none_of(
            chosen, [&](Vec2 other) { return glm::dot(place - other, place - other) < gap * gap; });
    };
    for (const Feature& feature : land.features | std::views::reverse) {
        for (const Vec2 place : feature.Corners(spacing * 0.8F)) {
            const Feature* owner = land.OpenAt(place);
            // Owners point into the same vector, so a greater address is a later feature. It
            // covers this place and has had its own corners laid already.
            if ((!owner || owner <= &feature) && isFree(place, 0.15F)) chosen.push_back(place);
        }
    }
    Outline filling;
    for (const Vec2 place : land.Grid(spacing, 0.25F, 0)) {
        const float remoteness = land.Remoteness(place);
        // Corners reach two spacings past the margin so that triangles can still form right up to
        // it: to 36 m with a margin of 30 and a spacing of 3. They are held against the features'
        // corners, not against each other.
        if (remoteness >= 0 && remoteness < margin + 2 * spacing && isFree(place, spacing * 0.55F))
            filling.push_back(place);
    }
    chosen.insert(chosen.end(), filling.begin(), filling.end());
    return chosen;
}

Corner CornerAt(const Land& land, Vec2 place) {
    Corner corner{{place.x, land.HeightAt(place), place.y}};
    for (const Feature& feature : land.features) {
        if (feature.kind == Feature::Kind::mound) continue;
        // Full colour up to the feature's edge, half at 0.5 m beyond it and none from 1 m on.
        // Later features paint over earlier ones.
        const float outside = glm::smoothstep(0.0F, 1.0F, feature.BearingOf(place).distance - feature.edge);
        corner.color = glm::mix(feature.color, corner.color, outside);
    }
    return corner;
}

/// A way's texture spans its width once and runs along it.
void Pave(Facet& facet, const Feature& feature) {
    facet.material = feature.material;
    facet.tile = feature.tile;
    if (feature.kind != Feature::Kind::way) return;
    facet.mapped = true;
    for (Corner& corner : facet.corners) {
        const Vec2 onWay = feature.BearingOf(OnMap(corner.position)).onWay;
        // Across the way, -edge gives 0 and +edge gives 1. With an edge of 2, a corner 1 m off the
        // middle gets 0.75.
        corner.uv = {0.5F + onWay.x / (2 * feature.edge), -onWay.y / feature.tile};
    }
}

void CoatSteep(Shape& shape, const Node& steep) {
    RequireKeys(steep, {"slope", "color", "material", "tile"});
    const float limit = std::cos(glm::radians(ValueOr(steep, "slope", 45.0F)));
    const auto rest =
        std::ranges::stable_partition(shape, [&](const Facet& facet) { return facet.Normal().y >= limit; });
    Shape cliffs(rest.begin(), rest.end());
    Coat(cliffs, steep);
    // The steep facets go back into the slots they were copied from, so `Coat` must keep their
    // number.
    std::ranges::copy(cliffs, rest.begin());
}

}  // namespace

Shape Terrain(const Node& part) {
    const Land land(part.At("terrain"));
    const float spacing = PositiveOr(part, "spacing", 3);
    const float margin = PositiveOr(part, "margin", 30);
    const Outline places = ChooseCorners(land, spacing, margin);
    std::vector<Corner> corners;
    for (const Vec2 place : places) corners.push_back(CornerAt(land, place));

    Shape shape;
    for (const auto [a, b, c] : Delaunay(places)) {
        // In space, x cross z points down, so a triangle that runs counterclockwise on the map
        // would face down. Swapping two corners turns it over.
        Facet facet{.corners = {corners[a], corners[c], corners[b]}};
        const Vec2 middle = OnMap(facet.Center());
        // Long slivers only bridge the bays of the land's rim.
        const float longest =
            std::max({glm::distance(places[a], places[b]), glm::distance(places[b], places[c]),
                      glm::distance(places[c], places[a])});
        const float remoteness = land.Remoteness(middle);
        // Long triangles stay where the middle is on open ground; elsewhere they go once a side
        // passes 12 m at the default spacing.
        if (remoteness > margin || (remoteness > 0 && longest > 4 * spacing)) continue;
        if (const Feature* open = land.OpenAt(middle); open && open->material) Pave(facet, *open);
        shape.push_back(std::move(facet));
    }
    if (const Node* steep = part.Find("steep")) CoatSteep(shape, *steep);
    return shape;
}

Shape Barrier(const Node& part) {
    constexpr float step = 2.5F;
    constexpr std::array<Vec2, 4> square{{{0, 0}, {step, 0}, {step, step}, {0, step}}};
    constexpr Vec3 depth{0, -1, 0};
    const Land land(part.At("barrier"));
    const float distance = ReadPositive(part.At("distance"));
    const Vec3 height = axis::up * PositiveOr(part, "height", 5);

    Shape shape;
    for (const Vec2 origin : land.Grid(step, 0, 0)) {
        // No corner of a square is more than 3.6 m from its origin, so a square left out by these
        // 5 m cannot touch the line.
        if (std::abs(land.Remoteness(origin) - distance) > 2 * step) continue;
        Ring crossings;
        for (std::size_t i = 0; i < square.size(); ++i) {
            const Vec2 from = origin + square[i];
            const Vec2 to = origin + square[(i + 1) % square.size()];
            const float first = land.Remoteness(from) - distance;
            const float second = land.Remoteness(to) - distance;
            if ((first < 0) == (second < 0)) continue;
            // With -1 at one end and 1.5 at the other, the line crosses at 0.4 of the side, 1 m
            // along. The signs differ here, so the divisor is not zero.
            const Vec2 place = glm::mix(from, to, first / (first - second));
            crossings.emplace_back(place.x, land.HeightAt(place), place.y);
        }
        // Going once round a square changes sign an even number of times, so crossings come in
        // pairs: none, two or four.
        for (std::size_t i = 1; i < crossings.size(); i += 2) {
            AddQuad(shape, crossings[i - 1] + depth, crossings[i - 1] + height, crossings[i] + height,
                    crossings[i] + depth);
        }
    }
    return shape;
}

}  // namespace bake::models
