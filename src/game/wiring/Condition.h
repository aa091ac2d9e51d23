#pragma once

#include <optional>

#include "engine/world/FieldPath.h"
#include "game/Prelude.h"

namespace game {

/// A value of the scene and the tests on it, all of which must hold.
struct Condition {
    /// What content compares with: a number, `true`, `false`, `none`, or a name or a text.
    struct Literal {
        void Read(const Node& node, const Reader& reader);
        bool Matches(const Value& value) const;

        std::string text;
        std::optional<float> number;
    };

    static void Describe(Type<Condition>& type);

    bool HasTest() const { return is || isNot || atLeast || below || contains; }
    /// None once the path's target is gone.
    Value Current() const;
    bool Holds(const Value& current) const;

    FieldPath value;
    std::optional<Literal> is;
    std::optional<Literal> isNot;
    std::optional<float> atLeast;
    std::optional<float> below;
    std::optional<Literal> contains;
};

}  // namespace game
