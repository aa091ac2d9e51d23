/*
 * Computes shades for a whole sheet from a few options. Most work is done pixel by pixel, in sheet
 * units, though Noise and Speckles step through pixels themselves. Chance comes only from dice
 * started with the sheet's seed, so the order of the draws is part of the result, and changing it
 * changes existing textures. Noise and Cells stretch their result to run from 0 to 1, whereas
 * gradients and bricks can go beyond it and leave the cutting to the caller.
 */
#include "bake/textures/Patterns.h"

#include <numbers>

#include "bake/textures/Shapes.h"
#include "engine/base/Random.h"

namespace bake::pattern {
namespace {

constexpr float fullTurn = 2 * std::numbers::pi_v<float>;

enum class Show : std::uint8_t { shape, edges, shade };

struct NoiseOptions {
    static void Describe(Type<NoiseOptions>& type) {
        type.FIELD(count).FIELD(octaves).FIELD(rough).FIELD(ridged);
    }

    Pair count{4, 4};
    int octaves = 4;
    float rough = 0.5F;
    bool ridged = false;
};

struct CellOptions {
    static void Describe(Type<CellOptions>& type) { type.FIELD(count).FIELD(show); }

    Pair count{4, 4};
    Show show = Show::shape;
};

struct BrickOptions {
    static void Describe(Type<BrickOptions>& type) {
        type.FIELD(count).FIELD(shift).FIELD(gap).FIELD(bevel).FIELD(show);
    }

    Pair count{4, 4};
    float shift = 0;
    float gap = 1;
    float bevel = 1;
    Show show = Show::shape;
};

struct StripeOptions {
    static void Describe(Type<StripeOptions>& type) { type.FIELD(count).FIELD(width).FIELD(round); }

    Pair count{4, 0};
    float width = 0.5F;
    bool round = false;
};

struct SpeckleOptions {
    static void Describe(Type<SpeckleOptions>& type) {
        type.FIELD(count).FIELD(radius).FIELD(length).FIELD(angle).FIELD(shade);
    }

    int count = 100;
    Pair radius{0.4F, 1};
    Pair length;
    Pair angle{0, 180};
    Pair shade{0.4F, 1};
};

/// A map of options, or only the `count`.
template <class Options>
Options ReadOptions(const Node& node) {
    if (node.IsMap()) return ReadAs<Options>(node);
    // A bare value sets `count`, and the other options keep their defaults.
    return {.count = ReadAs<decltype(Options::count)>(node)};
}

// Fractions are refused, not rounded, because the random grids repeat only after whole cells. A
// count of 2.5 rounds to 3 and 0 is raised to 1, so both differ from what was given and fail.
Pixel WholeCounts(Vec2 count) {
    constexpr float most = 2048;
    if (count != glm::clamp(glm::round(count), 1.0F, most))
        throw Fault("'count' takes whole numbers from 1 to {}", most);
    return {count};
}

/// Two numbers from 0 to 1 for each cell of a grid that repeats.
Plane<Vec2> RandomGrid(Pixel count, Random& dice) {
    Plane<Vec2> grid(count, true);
    // Braces fix the order of the two draws, x before y.
    for (Vec2& value : grid.values) value = {dice.Between(0, 1), dice.Between(0, 1)};
    return grid;
}

/// Smooth hills of about -0.7 to 0.7, from a slope at each corner of the grid.
float Hills(const Plane<Vec2>& slopes, Vec2 point) {
    const Pixel cell(glm::floor(point));
    const Vec2 part = point - Vec2(cell);
    // The smooth weights level off at both ends of a cell, so no creases show where cells meet.
    const Vec2 weight = glm::smoothstep(0.0F, 1.0F, part);
    // Each corner gives the height of a plane that passes through 0 there and rises along that
    // corner's slope.
    const auto corner = [&](int x, int y) { return glm::dot(slopes[cell + Pixel(x, y)], part - Vec2(x, y)); };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), weight.x),
                    glm::mix(corner(0, 1), corner(1, 1), weight.x), weight.y);
}

Shades Stretched(Shades shades) {
    const auto [low, high] = std::ranges::minmax(shades.values);
    // Shades from 0.2 to 0.6 turn 0.3 into 0.25. An even plane has no span to divide by and
    // becomes 0.
    for (float& value : shades.values) value = high > low ? (value - low) / (high - low) : 0;
    return shades;
}

}  // namespace

Shades Fill(const Node& node, const Sheet& sheet) { return {sheet.size, sheet.tiles, ReadAs<float>(node)}; }

Shades Gradient(const Node& node, const Sheet& sheet) {
    const List<float> numbers = ReadNumbers(node, 4, 4, "[x, y, x, y]");
    const Vec2 from(numbers[0], numbers[1]);
    const Vec2 way = Vec2(numbers[2], numbers[3]) - from;
    if (way == Vec2(0)) node.Fail("a gradient needs two different points");
    // Measures how far the point lies along the way between the two points, as a share of it. From
    // [0, 0] to [0, 16], any point at y = 4 gives 0.25. Before the start it is below 0 and past
    // the end above 1.
    return sheet.Fill([&](Vec2 at) { return glm::dot(at - from, way) / glm::dot(way, way); });
}

Shades Radial(const Node& node, const Sheet& sheet) {
    const List<float> numbers = ReadNumbers(node, 3, 3, "[x, y, radius]");
    if (numbers[2] <= 0) node.Fail("the radius must be above 0");
    // 1 in the middle, 0 at the radius and negative beyond it.
    return sheet.Fill([&](Vec2 at) { return 1 - glm::distance(at, {numbers[0], numbers[1]}) / numbers[2]; });
}

Shades Noise(const Node& node, const Sheet& sheet) {
    const auto options = ReadOptions<NoiseOptions>(node);
    Random dice(sheet.seed);
    Shades sum(sheet.size, sheet.tiles);
    Pixel count = WholeCounts(options.count);
    float strength = 1;
    for (int octave = 0; octave < options.octaves; ++octave) {
        Plane<Vec2> slopes = RandomGrid(count, dice);
        // Hills are level at the grid's corners; shifting each octave keeps those from lining up.
        const Vec2 shift = slopes.values.front();
        // Turns the first number of each pair into a direction of length 1. The shift above is a
        // copy taken before this loop overwrites the values.
        for (Vec2& slope : slopes.values)
            slope = {std::cos(slope.x * fullTurn), std::sin(slope.x * fullTurn)};
        sum.ForEach([&](Pixel at, float& value) {
            // The sheet's full size maps to exactly `count` cells, after which the grid repeats,
            // so opposite edges meet. The shift moves the pattern without breaking this.
            const float height = Hills(slopes, Vec2(at * count) / Vec2(sheet.size) + shift);
            // Folding the hills at 0 and turning them over makes sharp crests where they crossed
            // it.
            value += strength * (options.ridged ? -std::abs(height) : height);
        });
        // Each octave doubles the detail until a cell is as small as a pixel. By default the
        // counts are 4, 8, 16 and 32, with strengths of 1, 0.5, 0.25 and 0.125.
        count = glm::min(count * 2, sheet.size);
        strength *= options.rough;
    }
    return Stretched(std::move(sum));
}

Shades Cells(const Node& node, const Sheet& sheet) {
    const auto options = ReadOptions<CellOptions>(node);
    Random dice(sheet.seed);
    // One point at a random place in each cell of the grid. The shades are drawn after all of
    // them.
    const Plane<Vec2> middles = RandomGrid(WholeCounts(options.count), dice);
    const Plane<Vec2> shades = RandomGrid(middles.size, dice);
    return Stretched(sheet.Fill([&](Vec2 at) {
        const Vec2 point = at / sheet.Units() * Vec2(options.count);
        float nearest = std::numeric_limits<float>::max();
        float second = nearest;
        float shade = 0;
        // The nearest point may lie in a neighbouring cell, so the 3 x 3 cells around this one are
        // searched.
        for (int i = 0; i < 9; ++i) {
            const Pixel cell = Pixel(point) + Pixel(i % 3 - 1, i / 3 - 1);
            // The lookup wraps around the grid but the cell's own position does not, so distances
            // stay right across the sheet's edge.
            const float distance = glm::distance(point, Vec2(cell) + middles[cell]);
            // This must come before `nearest` changes. With 0.5 nearest and 0.9 second, a new
            // distance of 0.3 makes the old nearest 0.5 the second, and then 0.3 the nearest.
            second = std::min(second, std::max(nearest, distance));
            if (distance < nearest) shade = shades[cell].x;
            nearest = std::min(nearest, distance);
        }
        // The difference is 0 halfway between two points, so `edges` is darkest on the borders.
        // The negated distance makes `shape` brightest at the points.
        return options.show == Show::shade   ? shade
               : options.show == Show::edges ? second - nearest
                                             : -nearest;
    }));
}

Shades Bricks(const Node& node, const Sheet& sheet) {
    const auto options = ReadOptions<BrickOptions>(node);
    Random dice(sheet.seed);
    const Plane<Vec2> shades = RandomGrid(WholeCounts(options.count), dice);
    const Vec2 brick = sheet.Units() / Vec2(options.count);
    return sheet.Fill([&](Vec2 at) {
        Vec2 point = at / brick;
        // Each row moves on by `shift` bricks, so with 0.5 row 3 moves by 1.5. The stagger runs on
        // evenly over a repeating edge only if the rows times the shift is whole, as with 4 x 0.5.
        point.x += std::floor(point.y) * options.shift;
        if (options.show == Show::shade) return shades[Pixel(glm::floor(point))].x;
        // The distance to the nearest side of the brick, less its half of the gap; it is negative
        // inside the gap. A tenth into a brick 16 wide with a gap of 1 gives 1.6 - 0.5 = 1.1.
        const Vec2 inside = (0.5F - glm::abs(glm::fract(point) - 0.5F)) * brick - options.gap / 2;
        // The bevel is at least half a pixel wide, which avoids dividing by 0 and keeps the edge
        // soft.
        const float height = std::min(inside.x, inside.y) / std::max(options.bevel, 0.5F / sheet.scale);
        return options.show == Show::edges ? 1 - height : height;
    });
}

Shades Stripes(const Node& node, const Sheet& sheet) {
    const auto options = ReadOptions<StripeOptions>(node);
    // Stripes per unit each way; with both set, the stripes run aslant.
    const Vec2 perUnit = Vec2(options.count) / sheet.Units();
    if (perUnit == Vec2(0)) node.Fail("'count' cannot be 0 both ways");
    return sheet.Fill([&](Vec2 at) {
        const float fromMiddle = std::abs(glm::fract(glm::dot(at, perUnit)) - 0.5F);
        const float half = options.width / 2;
        // Dividing by the stripes per unit turns a share of a stripe into the units Cover is
        // given. With 4 stripes on 64 units and a width of 0.5, the point midway between two
        // stripes is 0.25 x 16 = 4 units outside.
        if (!options.round) return sheet.Cover((fromMiddle - half) / glm::length(perUnit));
        // The profile of a half circle, 1 in the middle and 0 at the sides. The comparison keeps
        // the root from going negative, and a width of 0 gives 0 throughout.
        return fromMiddle < half ? std::sqrt(1 - fromMiddle * fromMiddle / (half * half)) : 0;
    });
}

Shades Speckles(const Node& node, const Sheet& sheet) {
    const auto options = ReadOptions<SpeckleOptions>(node);
    Random dice(sheet.seed);
    const auto pick = [&](Vec2 range) { return dice.Between(range.x, range.y); };
    // Tiles while it is drawn, whatever the sheet does, so that pixels outside wrap to the far
    // side. The sheet's own setting is put back at the end.
    Shades shades(sheet.size, true);
    for (int i = 0; i < options.count; ++i) {
        const Vec2 from{pick({0, sheet.Units().x}), pick({0, sheet.Units().y})};
        const float angle = glm::radians(pick(options.angle));
        const Vec2 to = from + pick(options.length) * Vec2(std::cos(angle), std::sin(angle));
        const float radius = pick(options.radius);
        const float shade = pick(options.shade);
        // Conversion to whole pixels cuts towards 0, so -3.7 becomes -3. The extra pixels make up
        // for that and leave room for the soft rim.
        const Pixel first = Pixel((glm::min(from, to) - radius) * sheet.scale) - 2;
        const Pixel last = Pixel((glm::max(from, to) + radius) * sheet.scale) + 1;
        for (Pixel at = first; at.y <= last.y; ++at.y) {
            for (at.x = first.x; at.x <= last.x; ++at.x) {
                const float distance = DistanceToSegment((Vec2(at) + 0.5F) / sheet.scale, from, to);
                // Where speckles overlap the brighter one stays, so their order does not matter.
                shades[at] = std::max(shades[at], shade * sheet.Cover(distance - radius));
            }
        }
    }
    shades.tiles = sheet.tiles;
    return shades;
}

}  // namespace bake::pattern
