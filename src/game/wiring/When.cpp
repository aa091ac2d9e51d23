/*
 * Compares a value with the last look at it and reacts to a difference: with tests, when their
 * joint outcome flips; without, when the value itself changes.
 */
#include "game/wiring/When.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"

namespace game {

void When::Describe(Type<When>& type) {
    type.Extends<Reaction>();
    type.FIELD(value).FIELD(is).FIELD(isNot).FIELD(atLeast).FIELD(below).FIELD(contains);
    type.Field<&When::others>("and").FIELD(held);
}

void When::Validate() const {
    Reaction::Validate();
    const auto named = [](const Condition& each) { return !ToText(each.value.ToValue()).empty(); };
    if (!named(*this) || !std::ranges::all_of(others, named)) throw Fault("a condition needs its 'value'");
    if (!std::ranges::all_of(others, &Condition::HasTest))
        throw Fault("a condition under 'and' needs a test: is, isNot, atLeast, below or contains");
}

bool When::OthersHold() const {
    return std::ranges::all_of(others, [](const Condition& other) { return other.Holds(other.Current()); });
}

void When::OnAfterFrame() {
    if (spent) return;
    const Value current = Current();
    if (HasTest()) {
        const bool holds = Holds(current) && OthersHold();
        // At the first look `held` is empty and differs from both true and false, so a condition
        // that starts out false runs `else` at once.
        if (std::exchange(held, holds) != holds) React(holds, current);
    } else if (last != current) {
        // The first look only stores the value. A later change from 3 to 4 runs `do` if the others
        // hold, else `else`.
        const bool firstLook = !std::exchange(last, current);
        if (!firstLook) React(OthersHold(), current);
    }
}

}  // namespace game
