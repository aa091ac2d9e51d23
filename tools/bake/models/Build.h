#pragma once

#include "bake/models/Recipes.h"
#include "bake/models/Variables.h"

namespace bake::models {

/// What a part is built within.
struct Context {
    /// The same, with chance of its own.
    Context Branch(std::uint64_t salt) const;

    Recipes* recipes;
    const Recipe* recipe;
    Variables variables;
    std::uint64_t seed = 0;
    int depth = 0;  ///< How many `use`s deep.
};

/// Both raise a `ContentError` for a mistake.
Shape BuildRecipe(Recipes& recipes, const Recipe& recipe);
Shape BuildPart(const Node& written, const Context& outer);

}  // namespace bake::models
