/*
 * Finds models by address and reads their files on demand. A file is either one model or a family,
 * which is split into one recipe for each model and piece, all with the same `let`. Results are
 * kept by file address, so later lookups do not go back to the source.
 */
#include "bake/models/Recipes.h"

#include <algorithm>

#include "engine/base/Text.h"

namespace bake::models {
namespace {

bool IsModelName(const Node& entry) {
    return !entry.key.empty() && entry.key[0] >= 'A' && entry.key[0] <= 'Z';
}

std::vector<Recipe> ReadRecipes(const std::string& address, const Node& file) {
    // `pieces` or a single capitalised key makes a file a family; otherwise the whole node is one
    // model.
    const bool family = file.IsMap() && (file.Find("pieces") || std::ranges::any_of(file.items, IsModelName));
    if (!family) return {{address, address, file}};
    const Node shared = file.Find("let") ? file.At("let") : Node();
    std::vector<Recipe> recipes;
    for (const Node& entry : file.items) {
        if (entry.key == "pieces") {
            for (const Node& piece : entry.Entries()) {
                // Pieces and models share one set of addresses, so a piece may not repeat a key of
                // the file.
                if (file.Find(piece.key)) piece.Fail("a model is called '{}' too; rename one", piece.key);
                recipes.push_back({address + "/" + piece.key, address, piece, shared, false});
            }
        } else if (IsModelName(entry)) {
            recipes.push_back({address + "/" + entry.key, address, entry, shared});
        } else if (entry.key != "let") {
            entry.Fail(
                "a family holds `let`, `pieces` and models, whose names begin with a capital; not '{}'",
                entry.key);
        }
    }
    return recipes;
}

}  // namespace

const std::vector<Recipe>& Recipes::InFile(const std::string& address) {
    if (!known.contains(address)) {
        const std::optional<Node> file = source(address);
        // A file that does not exist is remembered as an empty list, so it is not asked for again.
        known[address] = file ? ReadRecipes(address, *file) : std::vector<Recipe>();
    }
    return known[address];
}

const Recipe& Recipes::Find(const Node& name, const std::string& family) {
    const std::string& text = name.Text();
    std::vector<std::string_view> near;
    // Own family first, then the file above the last slash, then a file that is the model itself.
    // From `furniture`, "Leg" matches "furniture/Leg" and "kit/Wheel" is sought in `kit`. Without
    // a slash the last two are the same.
    for (const std::string& file : {family, text.substr(0, text.rfind('/')), text}) {
        for (const Recipe& recipe : InFile(file)) {
            if (recipe.address == text || recipe.address == fmt::format("{}/{}", family, text)) return recipe;
            near.push_back(recipe.address);
        }
    }
    name.Fail("there is no model \"{}\"; {}", text, Suggest(text, near));
}

}  // namespace bake::models
