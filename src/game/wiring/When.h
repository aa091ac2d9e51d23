#pragma once

#include "game/wiring/Condition.h"
#include "game/wiring/Reaction.h"

namespace game {

/// Looks at a value at the end of each frame, and reacts when its tests come to hold or cease to.
/// Without a test it reacts to every change of the value.
class When : public Reaction, public Condition {
public:
    static void Describe(Type<When>& type);

private:
    void Validate() const override;
    void OnAfterFrame() override;
    bool OthersHold() const;

    List<Condition> others;
    std::optional<bool> held;  ///< At the last look.
    std::optional<Value> last;
};

}  // namespace game
