/*
 * Builds a picture by painting layers over one another. PaintLayers starts from a clear picture
 * and PaintAll walks nested lists in their order. PaintLayer finds the source named by a layer's
 * first entry, reads the other entries as options, and sends the source's shades through Filtered
 * to Paint, which blends them into what lies below. Groups and masks call PaintLayers again, so
 * layers can hold layers to any depth.
 */
#include "bake/textures/Layer.h"

#include "bake/textures/Filters.h"
#include "bake/textures/Patterns.h"
#include "bake/textures/Placement.h"
#include "engine/base/Hash.h"
#include "engine/base/Text.h"

namespace bake {
namespace {

// Keeps only the opacity of what the inner layers paint. Their colours are dropped, and the outer
// layer's `color` or `ramp` colours the result. Masks are made the same way.
Shades Group(const Node& node, const Sheet& sheet) {
    const Picture picture = PaintLayers(node, sheet);
    Shades cover(sheet.size, sheet.tiles);
    cover.ForEach([&](Pixel at, float& value) { value = picture[at].a; });
    return cover;
}

/// It is either a pattern or a shape.
struct Source {
    std::string_view name;
    Shades (*pattern)(const Node&, const Sheet&);
    Shape (*shape)(const Node&, const Sheet&);
};

// clang-format off
constexpr auto sources = std::to_array<Source>({
    {"fill", pattern::Fill},       {"gradient", pattern::Gradient}, {"radial", pattern::Radial},
    {"noise", pattern::Noise},     {"cells", pattern::Cells},       {"bricks", pattern::Bricks},
    {"stripes", pattern::Stripes}, {"speckles", pattern::Speckles}, {"group", Group},
    {"circle", {}, shape::Circle}, {"arc", {}, shape::Arc},         {"rect", {}, shape::Rect},
    {"line", {}, shape::Line},     {"polygon", {}, shape::Polygon}, {"curve", {}, shape::Curve},
    {"blob", {}, shape::Blob},     {"text", {}, shape::Text},
});
// clang-format on

/// Colours from shade 0 to shade 1: a list of evenly spaced ones, or a map by shade.
struct Ramp {
    void Read(const Node& node, const Reader& /*reader*/) {
        if (node.items.size() < 2) node.Fail("a ramp needs two colours or more");
        for (const Node& item : node.items) {
            // Three colours in a list get the shades 0, 0.5 and 1. The check for two or more keeps
            // the divisor above 0.
            const float even = static_cast<float>(stops.size()) / static_cast<float>(node.items.size() - 1);
            const float shade = node.IsMap() ? ReadAs<float>(Node::Scalar(item.key)) : even;
            // Equal shades are refused too, since At divides by the difference between neighbours.
            if (!stops.empty() && shade <= stops.back().first) item.Fail("the shades of a ramp must rise");
            stops.emplace_back(shade, ReadAs<Color>(item));
        }
    }

    // The search leaves out the first and last stops, so there is a stop on both sides even for
    // shades beyond the ends, which the clamp then gives the end colours. With stops at 0, 0.5 and
    // 1, a shade of 0.75 falls between the last two and mixes them half and half.
    Color At(float shade) const {
        const auto to = std::ranges::lower_bound(stops.begin() + 1, stops.end() - 1, shade, {}, &Stop::first);
        const auto from = to - 1;
        return glm::mix(from->second, to->second,
                        std::clamp((shade - from->first) / (to->first - from->first), 0.0F, 1.0F));
    }

    using Stop = std::pair<float, Color>;
    std::vector<Stop> stops;
};

enum class Mode : std::uint8_t { normal, multiply, add, tint, erase };

struct Layer : Placement {
    static void Describe(Type<Layer>& type) {
        type.Extends<Placement>().FIELD(seed).FIELD(warp).FIELD(warpCount).FIELD(blur).FIELD(range).FIELD(
            mask);
        type.FIELD(color).FIELD(ramp).FIELD(opacity).FIELD(blend).FIELD(relief);
    }

    int seed = 0;
    Pair warp;
    // Stays a node because it is handed to the noise pattern as written, which takes a map of
    // options as well as a bare count.
    Node warpCount = Node::Scalar("8");
    Pair blur;
    Vec2 range{0, 1};
    Node mask;
    std::optional<Color> color;
    std::optional<Ramp> ramp;
    float opacity = 1;
    Mode blend = Mode::normal;
    float relief = 0;
};

void AddText(Hasher& hasher, const Node& node) {
    hasher.Add(node.text);
    for (const Node& item : node.items) AddText(hasher, item);
}

/// Chance follows from what is written, so a source looks the same wherever it is repeated or moved to.
Sheet Seeded(Sheet sheet, const Node& written, int seed) {
    Hasher hasher;
    AddText(hasher.AddBits(sheet.seed).AddBits(seed), written);
    sheet.seed = hasher.Result();
    return sheet;
}

// The order matters: warping moves the shades, blurring softens the moved ones, and the range is
// stretched last, so it can sharpen a blurred edge again.
Shades Filtered(Shades shades, const Layer& layer, const Sheet& sheet) {
    if (Vec2(layer.warp) != Vec2(0)) {
        const auto noise = [&](int seed) {
            return pattern::Noise(layer.warpCount, Seeded(sheet, layer.warpCount, seed));
        };
        // The two seeds differ so that the shifts across and down are unrelated. `warp` is in
        // sheet units, and the scale turns it into pixels.
        shades = Warped(shades, noise(-1), noise(-2), Vec2(layer.warp) * sheet.scale);
    }
    shades = Blurred(std::move(shades), Vec2(layer.blur) * sheet.scale);
    const Vec2 range = layer.range;
    // Equal ends would divide by 0. Ends in falling order are allowed and invert the shades: with
    // a range of 1 to 0, 0.25 becomes 0.75.
    if (range.x == range.y) throw Fault("'range' needs two different shades");
    for (float& value : shades.values)
        value = std::clamp((value - range.x) / (range.y - range.x), 0.0F, 1.0F);
    return shades;
}

// Multiply, add and tint change colour but not opacity, so they leave clear pixels clear. Erase
// does the reverse and keeps the colour.
Color Blended(Color under, Color over, Mode mode) {
    const Vec3 below(under);
    const Vec3 above(over);
    switch (mode) {
        case Mode::multiply: return {glm::mix(below, below * above, over.a), under.a};
        case Mode::add: return {glm::min(below + above * over.a, 1.0F), under.a};
        case Mode::tint: return {glm::mix(below, above, over.a), under.a};
        case Mode::erase: return {below, under.a * (1 - over.a)};
        case Mode::normal: break;
    }
    // Half-opaque paint over a half-opaque pixel gives an opacity of 0.75, of which the new paint
    // holds 0.5 / 0.75, or two thirds of the colour. When both are clear there is nothing to
    // divide by, and the pixel stays as it was.
    const float opacity = glm::mix(under.a, 1.0F, over.a);
    return opacity > 0 ? Color(glm::mix(below, above, over.a / opacity), opacity) : under;
}

void Paint(Picture& picture, Shades shades, const Layer& layer, const Sheet& sheet) {
    const Shades mask = layer.mask.IsNone() ? Shades(sheet.size, sheet.tiles, 1) : Group(layer.mask, sheet);
    // A layer with relief but neither `color` nor `ramp` paints nothing and only lights what is
    // already there.
    if (layer.color || layer.ramp || layer.relief == 0) {
        const Color color = layer.color.value_or(Color(1));
        picture.ForEach([&](Pixel at, Color& under) {
            // With a ramp, the shade picks both colour and opacity, and `color` multiplies them.
            // Without one, the shade itself is the opacity.
            Color over = color * (layer.ramp ? layer.ramp->At(shades[at]) : Color(1, 1, 1, shades[at]));
            over.a *= layer.opacity * mask[at];
            under = Blended(under, glm::clamp(over, 0.0F, 1.0F), layer.blend);
        });
    }
    if (layer.relief == 0) return;
    // Heights are masked before the embossing, so the ground outside the mask is level and keeps
    // its colour. Embossing comes after the painting and therefore lights this layer's own paint
    // too.
    shades.ForEach([&](Pixel at, float& height) { height *= mask[at]; });
    Emboss(picture, shades, layer.relief * sheet.scale);
}

void PaintLayer(Picture& picture, const Node& written, const Sheet& sheet) {
    if (written.Entries().empty()) written.Fail("a layer is empty");
    Node options = written;
    Node first = written.items.front();
    const auto* source = std::ranges::find(sources, first.key, &Source::name);
    if (source != sources.end()) {
        // The source's entry is taken out because the rest is read as the fields of Layer.
        options.items.erase(options.items.begin());
    } else if (first.key == "color") {
        // A layer may begin with `color` alone, which means a full fill. This needs `fill` to stay
        // first in the table, and `color` stays among the options to be read below.
        source = sources.begin();
        first = Node::Scalar("1");
    } else {
        std::vector<std::string_view> names;
        names.reserve(sources.size());
        for (const Source& each : sources) names.push_back(each.name);
        first.Fail("a layer begins with its source, not with '{}'; {}", first.key, Suggest(first.key, names));
    }
    // Layer extends Placement, so reading it would accept these options for patterns as well,
    // where Draw is not called and they would do nothing.
    for (const Node& option : options.items) {
        if (!source->shape && TypeOf<Placement>().HasField(option.key))
            option.Fail("'{}' is only for shapes", option.key);
    }
    const auto layer = ReadAs<Layer>(options);
    // A group passes its sheet on unchanged, so a layer gets the same seed inside a group as
    // outside it.
    const Sheet own = source->pattern == Group ? sheet : Seeded(sheet, first, layer.seed);
    Shades shades = source->shape ? layer.Draw(source->shape(first, own), own) : source->pattern(first, own);
    // Sources may leave the range from 0 to 1, as gradients do beyond their ends, so they are cut
    // to it before any blur can mix in the excess.
    for (float& value : shades.values) value = std::clamp(value, 0.0F, 1.0F);
    Paint(picture, Filtered(std::move(shades), layer, sheet), layer, sheet);
}

void PaintAll(Picture& picture, const Node& layers, const Sheet& sheet) {
    // Anything that is not a list is taken as a single layer.
    if (!layers.IsList()) return layers.Blame([&] { PaintLayer(picture, layers, sheet); });
    for (const Node& layer : layers.items) PaintAll(picture, layer, sheet);
}

}  // namespace

Picture PaintLayers(const Node& layers, const Sheet& sheet) {
    Picture picture(sheet.size, sheet.tiles);
    PaintAll(picture, layers, sheet);
    return picture;
}

}  // namespace bake
