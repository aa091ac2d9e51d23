/*
 * Turns the text of a script's expressions into values and compares them. Evaluation tries a fixed
 * table of named values first and otherwise reads the text as the path of a field in the world, so
 * a name in the table hides a field of the same name. Literals have a conversion of their own, and
 * both kinds of result meet in the comparison.
 */
#include "playtest/Values.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/Scenes.h"
#include "engine/base/Text.h"
#include "engine/platform/Analytics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "playtest/Words.h"

namespace playtest {
namespace {

constexpr double tolerance = 0.001;

Value CountComponents(World& world, const std::string& className) {
    const ComponentClass& wanted = world.classes.At(className);
    const std::vector<Component*> all = world.Root().FindAllInTree<Component>();
    return static_cast<int>(
        std::ranges::count_if(all, [&](const Component* each) { return wanted.includes(*each); }));
}

// Empty if no link was opened, which equals the value of a literal that is none.
Value LastLink(const World& world) {
    const auto& links = world.Use<Application>().OpenedLinks();
    return links.empty() ? Value() : Value(links.back());
}

/// A value that is no field. One whose name ends in a bracket takes an argument.
struct Special {
    std::string_view name;
    Value (*get)(World& world, const std::string& argument);
};

constexpr Special specials[] = {
    {"scene", [](World& world, const auto&) -> Value { return world.Use<Scenes>().Current(); }},
    {"timeScale", [](World& world, const auto&) -> Value { return world.clock.scale; }},
    {"frameRateCap",
     [](World& world, const auto&) -> Value { return world.Use<Application>().targetFrameRate; }},
    {"verticalSync",
     [](World& world, const auto&) -> Value { return world.Use<Application>().verticalSync; }},
    {"quitRequested",
     [](World& world, const auto&) -> Value { return world.Use<Application>().QuitRequested(); }},
    {"lastLink", [](World& world, const auto&) { return LastLink(world); }},
    {"stored[", [](World& world, const auto& key) { return world.Use<Preferences>().Get(key); }},
    {"events[",
     [](World& world, const auto& name) -> Value { return world.Use<FlatAnalytics>().Count(name); }},
    {"session", [](World& world, const auto&) -> Value { return world.Use<FlatAnalytics>().Session(); }},
    {"count(", CountComponents},
};

// Widens both kinds of number, so that an int 1 and a float 1.0 can be compared. Bools and text
// give nothing.
std::optional<double> NumberOf(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return *whole;
    if (const float* real = std::get_if<float>(&value)) return *real;
    return std::nullopt;
}

}  // namespace

// The order of the tests decides the type: a quoted "true" or "60" stays text, a bare 60 becomes
// an int before float is tried, and 0.5 ends as a float.
Value ValueOf(const Node& literal) {
    if (literal.IsNone()) return {};
    if (literal.quoted) return literal.text;
    if (literal.text == "true" || literal.text == "false") return literal.text == "true";
    if (const auto whole = ParseNumber<int>(literal.text)) return *whole;
    if (const auto real = ParseNumber<float>(literal.text)) return *real;
    return literal.text;
}

FieldPath PathOf(World& world, std::string_view text) {
    return ReadAs<FieldPath>(Node::Scalar(std::string(text), true), {&world});
}

Value Evaluate(World& world, std::string_view expression) {
    for (const Special& special : specials) {
        const char closing = special.name.ends_with('[') ? ']' : special.name.ends_with('(') ? ')' : '\0';
        if (closing == '\0' && expression == special.name) return special.get(world, {});
        if (expression.starts_with(special.name) && expression.ends_with(closing)) {
            // For stored["Key"] the closing bracket and then the seven characters of the name are
            // cut off, which leaves "Key" with its quotes for Words to take apart. Without the
            // closing bracket, the text is tried as a field path instead.
            const std::string_view inside =
                expression.substr(0, expression.size() - 1).substr(special.name.size());
            return special.get(world, Words(inside).Take<std::string>());
        }
    }
    return PathOf(world, expression).Get();
}

bool Compare(const Value& found, std::string_view comparison, const Value& wanted) {
    const std::optional<double> left = NumberOf(found);
    const std::optional<double> right = NumberOf(wanted);
    const bool numbers = left && right;
    // Unless both are numbers, they must match in type and content.
    const bool equal = numbers ? std::abs(*left - *right) <= tolerance : found == wanted;
    if (comparison == "==") return equal;
    if (comparison == "!=") return !equal;
    // The strict orders ignore the tolerance: 1.0005 against 1 passes both == and >, and also <=,
    // because that accepts equality.
    if (comparison == "<") return numbers && *left < *right;
    if (comparison == ">") return numbers && *left > *right;
    // Two equal texts still fail this, as they have no order.
    if (comparison == "<=") return numbers && (equal || *left < *right);
    if (comparison == ">=") return numbers && (equal || *left > *right);
    throw Fault("expected one of == != < <= > >=, found {}", comparison);
}

}  // namespace playtest
