#pragma once

#include "engine/base/Node.h"
#include "engine/world/FieldPath.h"
#include "playtest/Session.h"

namespace playtest {

/// A number with a decimal point is a float; any other bare word is the name of an enumeration's value.
Value ValueOf(const Node& literal);

FieldPath PathOf(World& world, std::string_view text);

/// A field, or one of `scene`, `timeScale`, `stored["Key"]` and the others in docs/playtest.md.
Value Evaluate(World& world, std::string_view expression);

/// Numbers are equal within 0.001. Only numbers have an order.
bool Compare(const Value& found, std::string_view comparison, const Value& wanted);

}  // namespace playtest
