/*
 * Makes sure that a reaction leads somewhere, and fires one of its two events.
 */
#include "game/wiring/Reaction.h"

#include "engine/assets/Assets.h"

namespace game {

void Reaction::Describe(Type<Reaction>& type) {
    type.Field<&Reaction::action>("do").Field<&Reaction::otherwise>("else");
    type.FIELD(delay).FIELD(once).FIELD(spent);
}

void Reaction::Validate() const {
    if (action.IsEmpty() && otherwise.IsEmpty())
        throw Fault("nothing follows from this; write 'do' or 'else'");
}

Task Reaction::React(bool happened, Value value) {
    if (spent) co_return;
    // Set before the wait, so that a second moment during the delay starts nothing. An `else` does
    // not use up `once`.
    spent = once && happened;
    if (delay > 0) co_await Seconds{delay};
    (happened ? action : otherwise).Fire(*this, value);
}

}  // namespace game
