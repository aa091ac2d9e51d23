#pragma once

#include "bake/models/Build.h"

namespace bake::models {

/// Builds the last model of a recipe file that errors call "Test.yaml".
inline Shape Built(const std::string& yaml) {
    Recipes recipes([&](const std::string& address) {
        return address == "Test" ? std::optional(Node::Parse(yaml, "Test.yaml")) : std::nullopt;
    });
    return BuildRecipe(recipes, recipes.InFile("Test").back());
}

}  // namespace bake::models
