#pragma once

#include <functional>

#include "bake/models/Reading.h"

namespace bake::models {

/// One model as it is written.
struct Recipe {
    std::string address;
    std::string family;  ///< The address of its file.
    Node part;
    Node shared;        ///< The `let` of its file.
    bool baked = true;  ///< A piece is only there to be used by other recipes.
};

/// Recipes by address. Their files are read when they are first asked for.
class Recipes {
public:
    /// Gives the file at an address, if there is one.
    using Source = std::function<std::optional<Node>(const std::string& address)>;

    explicit Recipes(Source files) : source(std::move(files)) {}

    /// A file is one model with the file's address, or a family of models below that address.
    const std::vector<Recipe>& InFile(const std::string& address);

    /// `name` is a member of `family` or a whole address. Fails at its line if it is neither.
    const Recipe& Find(const Node& name, const std::string& family);

private:
    Source source;
    NameMap<std::vector<Recipe>> known;
};

}  // namespace bake::models
