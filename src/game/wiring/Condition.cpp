/*
 * Tests a scene value against what content wrote. A literal is read into a text and, where it
 * parses, a number. Holds then runs the given tests on the value it is handed, except `contains`,
 * which walks the elements of the list itself.
 */
#include "game/wiring/Condition.h"

#include <charconv>

#include "engine/assets/Assets.h"

namespace game {
namespace {

std::optional<float> NumberIn(const Value& value) {
    if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
    if (const float* number = std::get_if<float>(&value)) return *number;
    return std::nullopt;
}

}  // namespace

void Condition::Literal::Read(const Node& node, const Reader& /*reader*/) {
    *this = {.given = true, .text = node.IsNone() ? ToText({}) : node.Text()};
    const char* end = text.data() + text.size();
    float parsed = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, parsed);
    // The whole text must parse: "12" becomes a number, while "12a" stops early and stays a text
    // only.
    if (error == std::errc() && stop == end) number = parsed;
}

bool Condition::Literal::Matches(const Value& value) const {
    // Numbers compare by value, so an int 5 matches "5.0". A literal without a number never
    // matches one.
    if (const auto held = NumberIn(value)) return held == number;
    return ToText(value) == text;
}

void Condition::Describe(Type<Condition>& type) {
    type.FIELD(value).FIELD(is).FIELD(isNot).FIELD(atLeast).FIELD(below).FIELD(contains);
}

Value Condition::Current() const { return value.HasTarget() && !contains ? value.Get() : Value(); }

bool Condition::Holds(const Value& current) const {
    const std::optional<float> number = NumberIn(current);
    if (is && !is.Matches(current)) return false;
    if (isNot && isNot.Matches(current)) return false;
    // A value that is no number fails both bounds.
    if (atLeast && !(number && *number >= *atLeast)) return false;
    if (below && !(number && *number < *below)) return false;
    if (!contains) return true;
    return value.HasTarget() && value.AnyElement([&](const Value& each) { return contains.Matches(each); });
}

}  // namespace game
