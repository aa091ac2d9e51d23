#pragma once

#include "bake/models/Reading.h"

namespace bake::models {

/// The values that `let` has named, as a recipe reaches them with `$name`.
class Variables {
public:
    void Set(const std::string& name, Node value) { values.insert_or_assign(name, std::move(value)); }

    /// Takes in the entries of a `let`, in order. One of `overrides` with the same key stands in for an
    /// entry.
    void Let(const Node* entries, const Node& overrides = {});

    /// `node` with each `$name` replaced by its value, and each sum such as `$width / 2 + 0.1` worked out.
    Node Fill(const Node& node) const;

    /// Raises a `Fault` for an unknown name.
    const Node& Get(std::string_view name) const;

private:
    NameMap<Node> values;
};

}  // namespace bake::models
