/*
 * Turns written parts into triangles by recursion. BuildRecipe enters through Instance and
 * BuildPart directly, and both lead to BuildWith, which finds the part's kind and has BuildCopy
 * make each copy. The kinds that hold other parts or recipes come back to BuildWith from there. A
 * Context is passed down by value or const reference, so the variables, seed and depth that one
 * part sets reach what lies inside it but not its neighbours.
 */
#include "bake/models/Build.h"

#include <algorithm>

#include "bake/models/Deform.h"
#include "bake/models/Mapping.h"
#include "bake/models/Paint.h"
#include "bake/models/Repeat.h"
#include "bake/models/Rigging.h"
#include "bake/models/Snow.h"
#include "bake/models/Solids.h"
#include "bake/models/land/Landscape.h"
#include "engine/base/Hash.h"
#include "engine/base/Text.h"

namespace bake::models {
namespace {

constexpr int deepestUse = 16;
constexpr std::size_t mostFacets = 500'000;

// Smooth round a hexagon or a pentagon, but not over the rim of a cylinder.
constexpr int roundCrease = 75;

Shape Group(const Node& part, const Context& context) {
    Shape shape;
    // The salts follow the order of the parts, so a part inserted in front changes the chance of
    // all that come after it.
    std::uint64_t count = 0;
    for (const Node& child : part.At("parts").Elements())
        Append(shape, BuildPart(child, context.Branch(++count)));
    return shape;
}

// Needed early because the calls form a ring: BuildWith reaches Use through the table of kinds,
// and Use comes back here through Instance.
Shape BuildWith(const Node& written, const Context& outer, const Node& overrides);

// The variables start empty, so a recipe sees its own `let` and what `with` overrides, but no
// other variables of the part that uses it.
Shape Instance(const Recipe& recipe, const Node& overrides, Context context) {
    context.recipe = &recipe;
    context.variables = {};
    context.variables.Let(&recipe.shared, overrides);
    return BuildWith(recipe.part, context, overrides);
}

Shape Use(const Node& part, const Context& context) {
    const Recipe& recipe = context.recipes->Find(part.At("use"), context.recipe->family);
    // This ends recipes that use each other in a ring. The depth starts at 0 in BuildRecipe and
    // grows by one with each `use`, so 16 nested uses pass and the next one fails.
    if (context.depth >= deepestUse) part.Fail("\"{}\" uses itself", recipe.address);
    const Node overrides = part.Find("with") ? part.At("with") : Node();
    // Only names that the recipe lets, for the whole file or in its top part, may be given in
    // `with`, so a misspelt one does not pass unnoticed.
    std::vector<std::string_view> offered;
    for (const Node* let : {&recipe.shared, recipe.part.IsMap() ? recipe.part.Find("let") : nullptr}) {
        for (const Node& entry : let ? std::span(let->Entries()) : std::span<const Node>())
            offered.push_back(entry.key);
    }
    RequireKeys(overrides, offered);
    Context inner = context;
    ++inner.depth;
    return Instance(recipe, overrides, inner);
}

// Gives a maker the signature that Kind stores. The crease is a template argument because a plain
// function pointer cannot carry a value along.
template <Shape (*make)(const Node&), int crease>
Shape Solid(const Node& part, const Context& /*context*/) {
    Shape shape = make(part);
    for (Facet& facet : shape) facet.crease = crease;
    return shape;
}

// A part is of the kind whose `key` it contains, and `options` are the further keys that this kind
// allows.
struct Kind {
    std::string_view key;
    Shape (*build)(const Node& part, const Context& context);
    std::vector<std::string_view> options;
    Mapping mapping = Mapping::world;
};

const std::vector<Kind>& Kinds() {
    static const std::vector<Kind> kinds{
        {"box", Solid<Box, 0>, {"bevel"}},
        {"extrude", Solid<Extrude, 0>, {"depth", "holes", "bevel", "axis"}},
        {"quad", Solid<Quad, 0>, {"facing"}, Mapping::fit},
        {"polygon", Solid<Polygon, 0>, {}},
        {"wall", Solid<Wall, 0>, {"height", "thickness", "closed", "openings", "lining"}},
        {"rooms", Solid<Rooms, 0>, {"doorways", "looks"}},
        {"cylinder", Solid<Cylinder, roundCrease>, {"sides", "square", "star", "axis", "bevel"}},
        {"cone", Solid<Cone, roundCrease>, {"sides", "square", "star", "axis"}},
        {"sphere", Solid<Sphere, roundCrease>, {"sides", "square", "star", "axis", "rings"}},
        {"torus", Solid<Torus, roundCrease>, {"sides", "square", "star", "axis", "rings"}},
        {"lathe", Solid<Lathe, roundCrease>, {"sides", "square", "star", "axis", "curve"}},
        {"loft", Solid<Loft, roundCrease>, {"sides", "square", "star", "axis", "curve", "outline"}},
        {"tube", Solid<Tube, roundCrease>, {"sides", "square", "star", "radius", "curve", "outline"}},
        {"terrain", Solid<Terrain, 50>, {"spacing", "margin", "steep"}},
        {"barrier", Solid<Barrier, 0>, {"distance", "height"}},
        {"scatter", Scatter, {"over", "spacing", "distance", "cover", "slope", "avoid"}},
        {"row", Row, {"over", "spacing", "line", "offset"}},
        {"parts", Group, {}},
        {"use", Use, {"with"}},
    };
    return kinds;
}

/// The kind of a part, once its keys are known to be that kind's.
const Kind& KindOf(const Node& part) {
    std::vector<std::string_view> known{
        "let",  "seed",   "repeat",   "divide", "taper",     "lean",     "bend",  "rough",
        "omit", "inside", "twoSided", "color",  "along",     "material", "tile",  "paint",
        "tint", "vary",   "mottle",   "smooth", "occlusion", "uv",       "crop",  "scale",
        "turn", "at",     "on",       "jitter", "mirror",    "snow",     "droop", "collider",
        "rig",  "bone",   "cell",     "keep",   "without",   "cut"};
    // If a part names two shapes, the first in the table is taken, and the key of the other is
    // then not among the known ones.
    const auto kind = std::ranges::find_if(Kinds(), [&](const Kind& each) { return part.Find(each.key); });
    if (kind == Kinds().end()) {
        for (const Kind& each : Kinds()) known.push_back(each.key);
        // A misspelt shape also ends up here, so unknown keys are looked for before the shape is
        // called missing.
        RequireKeys(part, known);
        part.Fail("a part needs a shape such as `box`, or `parts`, or `use`");
    }
    known.push_back(kind->key);
    known.insert(known.end(), kind->options.begin(), kind->options.end());
    RequireKeys(part, known);
    return *kind;
}

Shape BuildCopy(const Node& written, const Kind& kind, const Context& context) {
    // What holds parts of its own is filled in when they are built, since they may name more variables.
    constexpr std::array<std::string_view, 4> filledLater{"let", "parts", "scatter", "row"};
    Node part = written;
    for (Node& entry : part.items) {
        if (std::ranges::find(filledLater, entry.key) == filledLater.end())
            entry = context.variables.Fill(entry);
    }
    const Context own = context.Branch(static_cast<std::uint64_t>(ValueOr(part, "seed", 0)));
    Shape shape;
    part.Blame([&] { shape = kind.build(part, own); });
    // Each step that uses chance gets its own seed, so more draws in one do not shift the results
    // of the next.
    Deform(shape, part, Reseed(own.seed, 1));
    Paint(shape, part, Reseed(own.seed, 2));
    // Comes after Deform, whose changes turn the normals, and before Position, so the facings are
    // those of the part before it is placed.
    ChooseFaces(shape, part);
    Map(shape, part, kind.mapping);
    Tie(shape, part);
    Position(shape, part, Reseed(own.seed, 3));
    return shape;
}

Shape BuildWith(const Node& written, const Context& outer, const Node& overrides) {
    // A bare list is treated as a map with the one key `parts`. It has no `let`, so the overrides
    // go no further.
    if (written.IsList()) {
        Node group{.form = Node::Form::map, .items = {written}};
        group.items.front().key = "parts";
        return Group(group, outer);
    }
    const Kind& kind = KindOf(written);
    Context context = outer;
    context.variables.Let(written.Find("let"), overrides);
    // These are filled before any copy is made, so `repeat`, `mirror` and `snow` may use the
    // part's `let`, but not the `i`, `key` or `value` of its own copies.
    const auto filled = [&](std::string_view key) { return context.variables.Fill(written.At(key)); };

    const bool repeated = written.Find("repeat") != nullptr;
    const Node repeat = repeated ? filled("repeat") : Node();
    const Node* table = repeat.IsMap() ? repeat.Find("each") : nullptr;
    Shape shape;
    std::uint64_t count = 0;
    // Without `repeat` there is one copy, in the default pose and with salt 0.
    for (const Pose& pose : repeated ? ReadCopies(repeat) : std::vector<Pose>(1)) {
        Context each = context.Branch(count);
        if (table) {
            // Relies on ReadCopies giving no more poses than `each` has entries.
            const Node& entry = table->items[static_cast<std::size_t>(count)];
            Node key = entry;  // A copy keeps the line, for errors.
            key.form = Node::Form::scalar;
            key.text = entry.key;
            key.items.clear();
            each.variables.Set("key", key);
            each.variables.Set("value", entry);
        }
        // The count rises only now, after it has chosen the seed and the entry: the second copy
        // has salt 1, entry 1 and an `i` of 1.
        if (repeated) each.variables.Set("i", Node::Scalar(std::to_string(count++)));
        Shape copy = BuildCopy(written, kind, each);
        Move(copy, pose);
        Append(shape, copy);
        // Tested after each copy, so that a huge repeat stops early instead of filling the memory
        // first.
        if (shape.size() > mostFacets) written.Fail("this makes more than {} triangles", mostFacets);
    }
    // Both work on all copies together. Snow comes last, so that it is given the mirrored
    // triangles too.
    if (written.Find("mirror")) Mirror(shape, filled("mirror"));
    if (written.Find("snow") && !filled("snow").IsNone()) AddSnow(shape, filled("snow"));
    return shape;
}

}  // namespace

Context Context::Branch(std::uint64_t salt) const {
    Context branch = *this;
    branch.seed = Reseed(seed, salt);
    return branch;
}

Shape BuildRecipe(Recipes& recipes, const Recipe& recipe) {
    // The seed depends on the address alone, so neither the order of baking nor the other recipes
    // change a model's chance. Instance sets the recipe and the variables.
    return Instance(recipe, {}, {.recipes = &recipes, .seed = Hasher().Add(recipe.address).Result()});
}

// Without overrides, since `with` reaches only the top part of a recipe; parts nested in it keep
// the values of their own `let`.
Shape BuildPart(const Node& written, const Context& outer) { return BuildWith(written, outer, {}); }

}  // namespace bake::models
