/*
 * Works out the height of the ground at any place from layers: a rise with distance from open
 * ground, noise, mounds, and finally the ways and sites that level it. Heights are computed afresh
 * on each call from the features and seeded chance, so the same place gives the same answer.
 * Features keep the order of the recipe, and where they overlap the later one wins.
 */
#include "bake/models/land/Land.h"

namespace bake::models {

Land::Land(const Node& node) {
    RequireKeys(node, {"area", "noise", "rise", "features"});
    const std::vector<Node>& corners = ReadList(node.At("area"), 2);
    // The two corners of the area may come in either order.
    low = glm::min(ReadAs<Vec2>(corners[0]), ReadAs<Vec2>(corners[1]));
    high = glm::max(ReadAs<Vec2>(corners[0]), ReadAs<Vec2>(corners[1]));
    if (const Node* waves = node.Find("noise")) {
        for (const Node& wave : waves->Elements()) {
            // `HeightAt` divides by the wavelength.
            if (noise.emplace_back(ReadAs<Vec2>(wave)).x <= 0) wave.Fail("expected [wavelength, height]");
        }
    }
    rise = node.Find("rise") ? ReadProfile(node.At("rise")) : Outline{{0, 0}};
    for (const Node& feature : node.At("features").Entries()) features.emplace_back(feature);
}

float Land::HeightAt(Vec2 place) const {
    float height = HeightIn(rise, Remoteness(place));
    // The index serves as the seed, so that layers of equal wavelength still differ.
    for (std::size_t i = 0; i < noise.size(); ++i) height += Noise(place / noise[i].x, i) * noise[i].y;

    std::vector<std::pair<const Feature*, Bearing>> levelling;
    for (const Feature& feature : features) {
        const Bearing bearing = feature.BearingOf(place);
        if (feature.kind == Feature::Kind::mound) {
            height += bearing.height * HeightIn(feature.profile, bearing.distance);
        } else {
            // Put off until every mound is added, or a mound listed later would bulge through a
            // level way.
            levelling.emplace_back(&feature, bearing);
        }
    }
    const auto level = [&](const Feature& feature, const Bearing& bearing, float reach, float fade) {
        // Up to `reach` the feature sets the height alone, and past `reach + fade` the land keeps
        // its own. With a spine at 10, land at 20, a flat profile ending at 3 and a blend of 4, a
        // distance of 5 is halfway and gives 15.
        height = glm::mix(bearing.height + HeightIn(feature.profile, bearing.distance), height,
                          glm::smoothstep(reach, reach + fade, bearing.distance));
    };
    for (const auto& [feature, bearing] : levelling)
        level(*feature, bearing, feature->profile.back().x, feature->blend);
    // Open ground comes last, so that a path cuts through the bank of the road that it leaves.
    for (const auto& [feature, bearing] : levelling) level(*feature, bearing, feature->edge, 1);
    return height;
}

// Negative within the width of a way. Without any way or site it stays at the largest float, and
// `rise` then yields its last height.
float Land::Remoteness(Vec2 place) const {
    float least = std::numeric_limits<float>::max();
    for (const Feature& feature : features) {
        if (feature.kind != Feature::Kind::mound)
            least = std::min(least, feature.BearingOf(place).distance - feature.edge);
    }
    return least;
}

const Feature* Land::OpenAt(Vec2 place) const {
    const Feature* found = nullptr;
    for (const Feature& feature : features) {
        // Includes equality, as the distance inside a site is exactly 0 and so is its `edge`. The
        // search goes on after a match to return the last one, in keeping with `HeightAt`.
        if (feature.kind != Feature::Kind::mound && feature.BearingOf(place).distance <= feature.edge)
            found = &feature;
    }
    return found;
}

Outline Land::Grid(float step, float stray, std::uint64_t seed) const {
    constexpr float mostPlaces = 500'000;
    const Vec2 cells = glm::ceil((high - low) / step);
    // Checked before the counts are cast and the places stored.
    if (cells.x * cells.y > mostPlaces)
        throw Fault("a spacing of {} is too fine for a land of this size", step);
    Outline places;
    // Includes both ends: an area of 10 by 4 at a step of 3 has 4 by 2 cells and 5 by 3 places,
    // the last of them beyond `high`.
    for (int row = 0; row <= static_cast<int>(cells.y); ++row) {
        for (int column = 0; column <= static_cast<int>(cells.x); ++column) {
            const Vec2 place = low + Vec2(column, row) * step;
            Random random = ChanceAt(seed, {place, 0});
            places.push_back(place + Vec2(Stray(random, Vec3(stray * step))));
        }
    }
    return places;
}

float Noise(Vec2 place, std::uint64_t seed) {
    const Vec2 cell = glm::floor(place);
    // Smoothing flattens the slope at the cell borders, which would otherwise show as creases.
    const Vec2 share = glm::smoothstep(0.0F, 1.0F, place - cell);
    const auto corner = [&](float x, float y) {
        // Seeded by the corner itself, so neighbouring cells agree on the corners that they share.
        // The blend stays within -1 and 1.
        return ChanceAt(seed, {cell + Vec2(x, y), 0}).Between(-1, 1);
    };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x),
                    glm::mix(corner(0, 1), corner(1, 1), share.x), share.y);
}

}  // namespace bake::models
