#pragma once

#include <vector>

#include "engine/world/FieldPath.h"

namespace engine {

/// What content binds to a button, a toggle or a moment: one action or a list of them, each a `FieldPath`
/// with the arguments of a call or the value of an assignment.
///
///     onClick: [Functions.LoadScene Menu, Pause Window.active = false]
///     onChange: [Settings.SetCameraSensitivity, Tick.active =]  # one argument short: gets the event's value
class Event {
public:
    void Read(const Node& node, const Reader& reader);

    /// Runs the actions in order, each as a callback of `sender`.
    void Fire(const Component& sender, const Value& value = {}) const;

    bool IsEmpty() const { return actions.empty(); }

private:
    struct Action {
        FieldPath path;
        std::vector<Node> arguments;
        bool assigns = false;
        bool adds = false;  ///< The assignment is `+=`.
        bool takesValue = false;
    };

    static Action ReadAction(const Node& node, const Reader& reader);
    static void Run(const Action& action, const Value& value);

    std::vector<Action> actions;
};

}  // namespace engine
