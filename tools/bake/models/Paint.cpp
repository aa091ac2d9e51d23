/*
 * Colours a shape and sets its material, tiling, creases and occlusion. Coat fills in only what a
 * facet still lacks, so the first coat to reach it wins; Repaint gets round this by clearing the
 * chosen facets before coating them again. Variation follows the patches and multiplies whatever
 * colour is there, so it affects them too.
 */
#include "bake/models/Paint.h"

#include <algorithm>

namespace bake::models {
namespace {

template <class Change>
void EachCorner(Shape& shape, Change change) {
    for (Facet& facet : shape) std::ranges::for_each(facet.corners, change);
}

/// One colour, or several that are spread evenly along the shape.
void Dye(Shape& shape, const Node& colors, Axis along) {
    std::vector<Color> stops;
    for (const Node& color : OneOrMany(colors)) stops.push_back(ReadAs<Color>(color));
    if (stops.empty()) colors.Fail(R"(expected a colour, "#rrggbb" in quotes, or a list of them)");
    const Bounds bounds = Measure(shape);
    const int index = static_cast<int>(along);
    // Taken before the extra stop is added. Three colours over 2 metres give 1 stop per metre; a
    // single colour gives 0, so every corner lands on it.
    const float stopsPerMetre =
        static_cast<float>(stops.size() - 1) / std::max(bounds.Size()[index], 0.0001F);
    // A corner at the far end lands on the last stop and still reads the one after it, so the last
    // is there twice.
    stops.push_back(stops.back());
    for (Facet& facet : shape) {
        // Marks the facet and skips it if it was coloured before. Such facets still count towards
        // the bounds, and so towards the spread.
        if (std::exchange(facet.colored, true)) continue;
        for (Corner& corner : facet.corners) {
            const float place = (corner.position[index] - bounds.min[index]) * stopsPerMetre;
            const auto stop = static_cast<std::size_t>(place);
            corner.color *= glm::mix(stops[stop], stops[stop + 1], glm::fract(place));
        }
    }
}

bool IsChosen(const Facet& facet, const Node& patch) {
    if (const auto facing = Optional<Facing>(patch, "facing")) {
        // A dot product of 0.6 is about 53 degrees, so a slope of 45 degrees belongs to both of
        // its directions.
        if (glm::dot(facet.Normal(), DirectionOf(*facing)) < 0.6F) return false;
    }
    const Node* within = patch.Find("within");
    if (!within) return true;
    Bounds box;
    for (const Node& corner : ReadList(*within, 2)) box.Include(ReadAs<Vec3>(corner));
    // Clamping leaves a point unchanged only if it lies in the box or on its border.
    return glm::clamp(facet.Center(), box.min, box.max) == facet.Center();
}

void Repaint(Shape& shape, const Node& patch) {
    RequireKeys(patch, {"facing", "within", "color", "along", "material", "tile"});
    // The chosen facets are taken out and put back at the end, each group in its old order. Apart
    // from the rest, they spread a list of colours over their own extent.
    const auto rest =
        std::ranges::stable_partition(shape, [&](const Facet& facet) { return !IsChosen(facet, patch); });
    Shape chosen(rest.begin(), rest.end());
    shape.erase(rest.begin(), rest.end());
    for (Facet& facet : chosen) {
        // Only what the patch sets is cleared; the rest stays as it was.
        if (patch.Find("material")) facet.material.reset();
        if (patch.Find("tile")) facet.tile.reset();
        if (!patch.Find("color")) continue;
        facet.colored = false;
        for (Corner& corner : facet.corners) corner.color = Color(1);
    }
    Coat(chosen, patch);
    Append(shape, chosen);
}

void Shade(Corner& corner, float brightness) { corner.color *= Color(Vec3(brightness), 1); }

void Vary(Shape& shape, const Node& part, std::uint64_t seed) {
    if (const auto tint = Optional<Color>(part, "tint"))
        EachCorner(shape, [&](Corner& corner) { corner.color *= *tint; });
    if (const auto vary = Optional<float>(part, "vary")) {
        // Drawn once for the whole part: a `vary` of 0.1 gives one factor between 0.9 and 1.1.
        const float brightness = 1 + Random(seed).Between(-*vary, *vary);
        EachCorner(shape, [&](Corner& corner) { Shade(corner, brightness); });
    }
    if (const auto mottle = Optional<float>(part, "mottle")) {
        EachCorner(shape, [&](Corner& corner) {
            // Chance goes by position, so facets that meet at a corner darken alike there. A
            // `mottle` of 0.2 leaves 80 to 100% of the brightness.
            Shade(corner, 1 - ChanceAt(seed, corner.position).Between(0, *mottle));
        });
    }
}

float ReadCrease(const Node& smooth) {
    constexpr float allButSquareEdges = 80;
    // `true` means 80 degrees, which rounds gentle bends but keeps right angles sharp; 0 turns
    // smoothing off. Otherwise the value is the angle itself.
    if (smooth.text == "true" || smooth.text == "false") return ReadAs<bool>(smooth) ? allButSquareEdges : 0;
    return ReadAs<float>(smooth);
}

}  // namespace

void Coat(Shape& shape, const Node& style) {
    if (const Node* colors = style.Find("color")) Dye(shape, *colors, ValueOr(style, "along", Axis::y));
    const Node* material = style.Find("material");
    const Node* tile = style.Find("tile");
    for (Facet& facet : shape) {
        if (material && !facet.material) facet.material = ReadAs<std::string>(*material);
        if (tile && !facet.tile) facet.tile = ReadPositive(*tile);
    }
}

void Paint(Shape& shape, const Node& part, std::uint64_t seed) {
    Coat(shape, part);
    if (const Node* patches = part.Find("paint")) {
        for (const Node& patch : OneOrMany(*patches)) Repaint(shape, patch);
    }
    Vary(shape, part, seed);
    const Node* smooth = part.Find("smooth");
    const auto occlusion = Optional<float>(part, "occlusion");
    for (Facet& facet : shape) {
        if (smooth) facet.crease = ReadCrease(*smooth);
        // Without the key, facets keep the occlusion they already have.
        facet.occlusion = occlusion.value_or(facet.occlusion);
    }
}

}  // namespace bake::models
