/*
 * Reads a state machine from its file and turns all names into indices, so that playing needs no
 * lookup by name. The order matters: parameters come first, then the states of a layer, then its
 * transitions, because each step looks up names from those before. A file with "like" instead
 * copies another machine and changes only first values and clips. Mistakes are raised as faults
 * while reading.
 */
#include "engine/animation/StateMachine.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Text.h"

namespace engine {
namespace {

using Kind = StateMachine::Parameter::Kind;

/// One word or a list of them, each with its place in the file.
struct Words {
    // Nodes are kept instead of strings, so that a condition read later can still fail at its own
    // place.
    void Read(const Node& node, const Reader& /*reader*/) {
        all = node.IsScalar() ? std::vector{node} : node.Elements();
    }

    std::vector<Node> all;
};

struct WrittenState {
    static void Describe(Type<WrittenState>& type) {
        type.FIELD(clip).FIELD(speed).FIELD(speedParameter).FIELD(staggered);
    }

    Asset<Clip> clip;
    float speed = 1;
    std::string speedParameter;
    bool staggered = false;
};

struct WrittenTransition {
    static void Describe(Type<WrittenTransition>& type) {
        type.FIELD(from).FIELD(to).FIELD(when).FIELD(atEnd).FIELD(fade);
    }

    Words from;
    std::string to;
    Words when;
    bool atEnd = false;
    float fade = 0;
};

// Works for whatever has a `name`; `what` only words the fault. The first of equal names is found.
template <class Named>
std::size_t IndexOf(const std::vector<Named>& all, std::string_view name, std::string_view what) {
    const auto found = std::ranges::find(all, name, &Named::name);
    if (found != all.end()) return static_cast<std::size_t>(found - all.begin());
    std::vector<std::string_view> known;
    known.reserve(all.size());
    for (const Named& each : all) known.push_back(each.name);
    throw Fault("unknown {} '{}'; {}", what, name, Suggest(name, known));
}

// Catches misspelled keys, which would otherwise be ignored, since the readers ask only for the
// keys they know.
void RequireKeys(const Node& map, std::initializer_list<std::string_view> keys) {
    for (const Node& entry : map.Entries()) {
        if (std::ranges::find(keys, entry.key) == keys.end())
            entry.Fail("unknown key '{}'; {}", entry.key, Suggest(entry.key, keys));
    }
}

// The kind follows from the first value: "trigger", then true or false, then a number. So "Speed:
// 0" makes a number, and "Walk: false" a flag that starts at 0.
StateMachine::Parameter ReadParameter(const Node& entry) {
    const std::string& text = entry.Text();
    if (text == "trigger") return {entry.key, Kind::trigger};
    if (text == "true" || text == "false") return {entry.key, Kind::flag, text == "true" ? 1.0F : 0.0F};
    const std::optional<float> number = ParseNumber<float>(text);
    if (!number) entry.Fail("a parameter is 'trigger', true, false or a number, not '{}'", text);
    return {entry.key, Kind::number, *number};
}

/// "Walk", "not Walk", "Speed > 0.1" or "Speed < 2".
StateMachine::Condition ReadCondition(const Node& node, const StateMachine& machine) {
    std::string_view text = node.Text();
    const std::size_t sign = text.find_first_of("<>");
    const bool compares = sign != std::string_view::npos;
    const bool negated = !compares && text.starts_with("not ");
    // Cuts "not Walk" to " Walk"; `Trim` takes the space. Without a sign, `substr` below keeps the
    // whole text, as `sign` is `npos`.
    if (negated) text.remove_prefix(text.find(' '));
    const std::size_t parameter = machine.ParameterIndex(Trim(text.substr(0, sign)));
    const Kind kind = machine.parameters[parameter].kind;
    if (compares != (kind == Kind::number)) node.Fail("numbers, and only they, are compared by < or >");
    if (negated && kind == Kind::trigger) node.Fail("a trigger cannot be negated");
    // Flags and triggers are 0 or 1, so a limit of 0.5 tells them apart: "Walk" holds above it,
    // "not Walk" below.
    if (!compares) return {parameter, !negated, 0.5F};
    return {parameter, text[sign] == '>',
            ReadAs<float>(Node::Scalar(std::string(Trim(text.substr(sign + 1)))))};
}

// An entry that is one word is the address of the clip, and the other fields keep their defaults.
StateMachine::State ReadState(const Node& entry, const StateMachine& machine, const Reader& reader) {
    const WrittenState written = entry.IsScalar() ? WrittenState{ReadAs<Asset<Clip>>(entry, reader)}
                                                  : ReadAs<WrittenState>(entry, reader);
    StateMachine::State state{entry.key, written.clip, written.speed, written.staggered};
    if (state.speed < 0) entry.Fail("a speed cannot be negative");
    // A state without a clip gets an empty one, so that users of a state need not test for none.
    if (!state.clip) state.clip = {"", std::make_shared<const Clip>()};
    if (written.speedParameter.empty()) return state;
    state.speedParameter = machine.ParameterIndex(written.speedParameter);
    if (machine.parameters[*state.speedParameter].kind != Kind::number)
        entry.Fail("'{}' is not a number", written.speedParameter);
    return state;
}

// Adds a copy of the transition to each state it leaves from. States take the first transition
// that holds, so the order in the file is the order of precedence.
void ReadTransition(const Node& node, const StateMachine& machine, StateMachine::Layer& layer) {
    const auto written = ReadAs<WrittenTransition>(node);
    StateMachine::Transition transition{
        IndexOf(layer, node.At("to").Text(), "state"), {}, written.atEnd, written.fade};
    // Becomes true if at least one condition is a trigger, whatever the others are.
    bool triggered = false;
    for (const Node& condition : written.when.all) {
        transition.conditions.push_back(ReadCondition(condition, machine));
        triggered =
            triggered || machine.parameters[transition.conditions.back().parameter].kind == Kind::trigger;
    }
    // Without either, nothing would hold the transition back.
    if (transition.conditions.empty() && !transition.atEnd) node.Fail("a transition needs 'when' or 'atEnd'");

    for (const Node& from : written.from.all)
        layer[IndexOf(layer, from.Text(), "state")].transitions.push_back(transition);
    // No "from" means from every state of the layer, with the exception made below.
    if (!written.from.all.empty()) return;
    for (StateMachine::State& state : layer) {
        // A condition that lasts would restart its own state at every frame.
        if (triggered || state.name != written.to) state.transitions.push_back(transition);
    }
}

StateMachine::Layer ReadLayer(const Node& node, const StateMachine& machine, const Reader& reader) {
    StateMachine::Layer layer;
    // All states are read before any transition, so a transition may name a state that is written
    // further down.
    for (const Node& entry : node.At("states").Entries())
        entry.Blame([&] { layer.push_back(ReadState(entry, machine, reader)); });
    if (layer.empty()) node.Fail("a layer needs a state");
    if (const Node* transitions = node.Find("transitions")) {
        for (const Node& each : transitions->Elements())
            each.Blame([&] { ReadTransition(each, machine, layer); });
    }
    return layer;
}

// Searches the layers in order, so a name used in two layers means the state in the first of them.
StateMachine::State& StateNamed(StateMachine& machine, const Node& entry) {
    std::vector<std::string_view> known;
    for (StateMachine::Layer& layer : machine.layers) {
        for (StateMachine::State& state : layer) {
            if (state.name == entry.key) return state;
            known.push_back(state.name);
        }
    }
    entry.Fail("unknown state '{}'; {}", entry.key, Suggest(entry.key, known));
}

/// Another machine, with other clips or first values.
StateMachine ReadVariant(const Node& root, const Reader& reader) {
    RequireKeys(root, {"like", "parameters", "clips"});
    // A copy, so the other machine stays as it is. States, transitions and indices come along
    // unchanged.
    StateMachine machine = *ReadAs<Asset<StateMachine>>(root.At("like"), reader);
    if (const Node* parameters = root.Find("parameters")) {
        for (const Node& entry : parameters->Entries()) {
            entry.Blame([&] {
                StateMachine::Parameter& parameter = machine.parameters[machine.ParameterIndex(entry.key)];
                const StateMachine::Parameter given = ReadParameter(entry);
                // The conditions were checked against the old kind: a flag in place of a number
                // would leave "Speed > 0.1" comparing 0 or 1. The parameter is replaced where it
                // stands, so indices to it stay right.
                if (given.kind != parameter.kind)
                    throw Fault("'{}' is a {}", entry.key, NameOf(parameter.kind));
                parameter = given;
            });
        }
    }
    if (const Node* clips = root.Find("clips")) {
        for (const Node& entry : clips->Entries())
            StateNamed(machine, entry).clip = ReadAs<Asset<Clip>>(entry, reader);
    }
    return machine;
}

}  // namespace

StateMachine StateMachine::Parse(const AssetFile& file) {
    const Node root = Node::Parse(file.bytes, file.name);
    // The reader carries the world of the file, which the addresses of clips are resolved with.
    const Reader reader{&file.world};
    if (root.Find("like")) return ReadVariant(root, reader);
    StateMachine machine;
    if (const Node* parameters = root.Find("parameters")) {
        for (const Node& entry : parameters->Entries()) machine.parameters.push_back(ReadParameter(entry));
    }
    const Node* layers = root.Find("layers");
    // Without "layers" the root itself is read as the only layer. With it, "states" beside it is
    // an unknown key.
    if (!layers) {
        RequireKeys(root, {"parameters", "states", "transitions"});
        machine.layers.push_back(ReadLayer(root, machine, reader));
        return machine;
    }
    RequireKeys(root, {"parameters", "layers"});
    for (const Node& layer : layers->Elements()) {
        RequireKeys(layer, {"states", "transitions"});
        machine.layers.push_back(ReadLayer(layer, machine, reader));
    }
    return machine;
}

std::size_t StateMachine::ParameterIndex(std::string_view name) const {
    return IndexOf(parameters, name, "parameter");
}

}  // namespace engine
