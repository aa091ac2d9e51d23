/*
 * Bakes a recipe into one picture, or into one for each member of its family. `BakeTextures`
 * settles which recipe and address each picture has, and `Bake` checks the recipe, paints it on a
 * sheet and writes the result. An atlas is painted cell by cell, each on a smaller sheet of its
 * own, and copied together.
 */
#include "bake/textures/Textures.h"

#include "bake/textures/Blocks.h"
#include "bake/textures/Filters.h"
#include "bake/textures/Layer.h"
#include "engine/graphics/Texture.h"

namespace bake {
namespace {

constexpr float largestSide = 2048;

/// One picture of an atlas.
struct Cell {
    static void Describe(Type<Cell>& type) { type.FIELD(cell).FIELD(layers); }

    // Left out, it means the only cell of a sheet that is not divided.
    Vec2 cell{0, 1};  ///< Its number in reading order, and how many of its size fit across the sheet.
    Node layers;
};

struct Recipe {
    static void Describe(Type<Recipe>& type) {
        type.FIELD(size).FIELD(grid).FIELD(tile).FIELD(seed).FIELD(layers).FIELD(atlas);
        type.FIELD(family).FIELD(parts);
    }

    Pair size{128, 128};
    std::optional<float> grid;
    bool tile = false;
    int seed = 0;
    Node layers;
    Node atlas;
    Node family;
    Node parts;  ///< Only a home for anchors.
};

Picture PaintAtlas(const Node& cells, const Sheet& whole) {
    Picture atlas(whole.size, false, Color(0));
    for (const Node& written : cells.Elements()) {
        const auto [place, layers] = ReadAs<Cell>(written);
        const int number = static_cast<int>(place.x);
        const int across = static_cast<int>(place.y);
        // Must come before the divisions below: it rules out 0 across, and cells smaller than a
        // pixel.
        if (across < 1 || across > std::min(whole.size.x, whole.size.y) || number < 0 ||
            number >= across * across)
            written.Fail("there is no cell {} among {} x {}", number, across, across);
        // Size and scale shrink together, so a cell measures as many units as the whole sheet
        // would. A 256 pixel sheet with a grid of 64 has scale 4; at 4 across, a cell has 64
        // pixels and scale 1.
        const Sheet sheet{whole.job, whole.size / across, whole.scale / place.y, whole.tiles, whole.seed};
        // Cell 5 of 4 across is in column 1, row 1.
        const Pixel corner = sheet.size * Pixel(number % across, number / across);
        PaintLayers(layers, sheet).ForEach([&](Pixel at, Color color) { atlas[corner + at] = color; });
    }
    return atlas;
}

void Bake(Job& job, const Recipe& recipe, const std::string& address) {
    const Vec2 size = recipe.size;
    // Fractions, 0 and sizes above the limit all differ from their rounded and clamped selves.
    if (size != glm::clamp(glm::round(size), 1.0F, largestSide))
        throw Fault("'size' takes whole numbers from 1 to {}", largestSide);
    const float grid = recipe.grid.value_or(size.x);
    if (grid <= 0) throw Fault("'grid' must be above 0");
    if (recipe.layers.IsNone() && recipe.atlas.IsNone()) throw Fault("'layers' is missing");

    // The grid counts units across the width, and the height follows at the same scale: 128 x 64
    // with a grid of 32 is 32 x 16 units.
    const Sheet sheet{job, Pixel(size), size.x / grid, recipe.tile, static_cast<std::uint64_t>(recipe.seed)};
    Picture picture =
        recipe.atlas.IsNone() ? PaintLayers(recipe.layers, sheet) : PaintAtlas(recipe.atlas, sheet);
    BleedColors(picture);
    Texture texture{sheet.size.x, sheet.size.y};
    for (const Color& color : picture.values) texture.texels.emplace_back(glm::round(color * 255.0F));
    // The interface's pictures keep their sharp edges, and the rest take a quarter of the memory or less.
    const bool exact = address.starts_with("UI/");
    job.Write(fmt::format("{}/{}{}", Texture::kind.folder, address, Texture::kind.extension),
              exact ? texture.Encode() : Compressed(texture, true).Encode());
}

}  // namespace

void BakeTextures(Job& job) {
    const Node root = job.Recipe();
    const auto common = ReadAs<Recipe>(root);
    if (common.family.IsNone()) return root.Blame([&] { Bake(job, common, job.Address()); });
    for (const Node& member : common.family.Entries()) {
        // A fresh copy for each member, so that what one overrides does not reach the next.
        Recipe recipe = common;
        member.IsList() ? void(recipe.layers = member) : PlaceOf(recipe).Read(member, {});
        // Only the last part of the address changes: member `Old` of `Walls/Brick` becomes
        // `Walls/Old`.
        member.Blame([&] { Bake(job, recipe, Path(job.Address()).replace_filename(member.key)); });
    }
}

}  // namespace bake
