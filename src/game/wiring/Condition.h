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

        explicit operator bool() const { return given; }

        bool given = false;  ///< An optional would not do: it takes `none` for absent.
        std::string text;
        std::optional<float> number;
    };

    static void Describe(Type<Condition>& type);

    bool HasTest() const { return is || isNot || atLeast || below || contains; }
    /// None for a list, and once the path's target is gone.
    Value Current() const;
    bool Holds(const Value& current) const;

    FieldPath value;
    Literal is;
    Literal isNot;
    std::optional<float> atLeast;
    std::optional<float> below;
    Literal contains;
};

}  // namespace game
