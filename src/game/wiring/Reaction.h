#pragma once

#include "engine/world/Event.h"
#include "game/Prelude.h"

namespace game {

/// What the `When...` components share: the actions for when their moment comes, and for when it is undone.
class Reaction : public Component {
public:
    static void Describe(Type<Reaction>& type);

protected:
    /// Runs `do` for true and `else` for false. An action that is one argument short gets `value`.
    Task React(bool happened, Value value);
    void Validate() const override;

    Event action;
    Event otherwise;
    float delay = 0.0F;  ///< Seconds of game time. What is waiting is not called off.
    bool once = false;
    bool spent = false;  ///< It was for once, and has had its turn.
};

}  // namespace game
