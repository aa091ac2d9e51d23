/*
 * Turns content into a list of actions once, in `Read`, so that `Fire` only has to run them. What
 * follows an action's path decides its kind: `=`, `+=` or the arguments of a call. `Run` adds the
 * event's value to an action that was written one argument short.
 */
#include "engine/world/Event.h"

#include "engine/world/Reflect.h"

namespace engine {
namespace {

// The type held on the left decides how `more` is read, so an int field stays an int.
Value Sum(const Value& number, const Node& more) {
    if (const int* whole = std::get_if<int>(&number)) return *whole + ReadAs<int>(more);
    if (const float* real = std::get_if<float>(&number)) return *real + ReadAs<float>(more);
    throw Fault("'+=' needs a number on its left");
}

}  // namespace

void Event::Read(const Node& node, const Reader& reader) {
    actions.clear();
    for (const Node& each : node.IsScalar() ? std::span(&node, 1) : std::span(node.Elements())) {
        each.Blame([&] { actions.push_back(ReadAction(each, reader)); });
    }
}

Event::Action Event::ReadAction(const Node& node, const Reader& reader) {
    Action action;
    std::string_view rest = action.path.ReadPrefix(node, reader);
    // For `+= 5` the plus is taken off first, so that the `=` is found next and both flags are
    // set.
    action.adds = rest.starts_with("+=");
    if (action.adds) rest.remove_prefix(1);
    action.assigns = rest.starts_with('=');
    if (action.assigns) rest.remove_prefix(1);
    action.arguments = SplitArguments(rest);
    // A call of arity 2 with one argument written takes the value, as 1 + 1 == 2; so does an
    // assignment with nothing after its `=`, as 0 + 1 == 1.
    action.takesValue = action.arguments.size() + 1 == (action.assigns ? 1 : action.path.Arity());

    if (action.assigns && action.arguments.size() > 1) throw Fault("'=' takes one value; put text in quotes");
    if (reader.checking && !action.takesValue) {
        action.assigns ? action.path.CheckAssign(action.arguments.front())
                       : action.path.CheckInvoke(action.arguments);
    }
    return action;
}

void Event::Fire(const Component& sender, const Value& value) const {
    for (const Action& action : actions) sender.Guard([&] { Run(action, value); });
}

void Event::Run(const Action& action, const Value& value) {
    // A copy, because the event's value is appended for this run only.
    std::vector<Node> arguments = action.arguments;
    if (action.takesValue)
        arguments.push_back(Node::Scalar(ToText(value), std::holds_alternative<std::string>(value)));
    if (action.adds) return action.path.Set(Sum(action.path.Get(), arguments.front()));
    action.assigns ? action.path.Assign(arguments.front()) : action.path.Invoke(arguments);
}

}  // namespace engine
