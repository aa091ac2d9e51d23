/*
 * Plays a state machine, where each layer lists its motions, the current one last and those fading
 * out before it. `Advance` first takes the transitions that changed parameters allow, then spends
 * the frame's time on each current motion, sending events and taking end transitions, and ages the
 * fades. `Apply` turns the motions into weighted samples for `Show`. `EnterState` alone adds
 * motions, and `Reset` raises `changes`, so that loops notice when an event's handler has rebuilt
 * the layers beneath them.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Random.h"
#include "engine/base/Text.h"

namespace engine {

using Kind = StateMachine::Parameter::Kind;

void Animator::Describe(Type<Animator>& type) {
    type.PROPERTY(machine, Machine, SetMachine).FIELD(realTime);
    type.READ_ONLY(states, States).READ_ONLY(parameters, Parameters);
    type.OPERATION(SetBool).OPERATION(SetFloat).OPERATION(SetTrigger).OPERATION(Play);
}

void Animator::Validate() const {
    if (machine) ForEachClip([&](const Clip& clip) { Check(clip); });
}

void Animator::ForEachClip(FunctionRef<void(const Clip&)> visit) const {
    for (const StateMachine::Layer& layer : machine->layers) {
        for (const StateMachine::State& state : layer) visit(*state.clip);
    }
}

void Animator::SetMachine(Asset<StateMachine> next) {
    // The bindings in `fields` hold plain pointers to clips, so each machine that is replaced is
    // kept, once.
    if (machine && std::ranges::find(formerMachines, machine) == formerMachines.end())
        formerMachines.push_back(machine);
    machine = std::move(next);
    bound = false;
    Reset();
}

void Animator::Reset() {
    // An event's handler may get here from within `AdvanceCurrent`; the new count makes that loop
    // and `Advance` stop before they touch layers that are gone.
    ++changes;
    parameters.clear();
    layers.assign(machine ? machine->layers.size() : 0, {});
    Wake();
    if (!machine) return;
    for (const StateMachine::Parameter& parameter : machine->parameters)
        parameters.push_back(parameter.initial);
    // Every layer starts in its first state, so none may be without states.
    for (std::size_t layer = 0; layer < layers.size(); ++layer) EnterState(layer, 0, 0);
}

void Animator::SetBool(const std::string& name, bool value) { Set(name, Kind::flag, value ? 1 : 0); }
void Animator::SetFloat(const std::string& name, float value) { Set(name, Kind::number, value); }
void Animator::SetTrigger(const std::string& name) { Set(name, Kind::trigger, 1); }

// Flags and triggers are stored as 0 or 1 among the numbers, so conditions compare all kinds
// alike. Setting the value that is already there changes nothing, and so calls for no new look at
// the transitions.
void Animator::Set(std::string_view name, Kind kind, float value) {
    const std::size_t index = machine->ParameterIndex(name);
    const Kind actual = machine->parameters[index].kind;
    if (actual != kind) throw Fault("'{}' is a {}, not a {}", name, NameOf(actual), NameOf(kind));
    if (std::exchange(parameters[index], value) == value) return;
    unsettled = true;
    Wake();
}

void Animator::Play(const std::string& state) {
    std::vector<std::string_view> known;
    for (std::size_t layer = 0; layer < machine->layers.size(); ++layer) {
        const StateMachine::Layer& states = machine->layers[layer];
        for (std::size_t i = 0; i < states.size(); ++i) {
            if (states[i].name == state) return EnterState(layer, i, 0);
            known.push_back(states[i].name);
        }
    }
    throw Fault("unknown state '{}'; {}", state, Suggest(state, known));
}

List<std::string> Animator::States() const {
    List<std::string> names;
    for (const Layer& layer : layers) names.push_back(layer.back().state->name);
    return names;
}

NameMap<float> Animator::Parameters() const {
    NameMap<float> values;
    for (std::size_t i = 0; i < parameters.size(); ++i) values[machine->parameters[i].name] = parameters[i];
    return values;
}

void Animator::EnterState(std::size_t layer, std::size_t state, float fade) {
    const StateMachine::State& entered = machine->layers[layer][state];
    // Without a fade the new motion stands alone; with one it goes on top of the old ones, which
    // play on until it has taken over. `unsettled` is set below because the new state's own
    // transitions may hold already.
    if (fade <= 0) layers[layer].clear();
    layers[layer].push_back({&entered, Playhead(*entered.clip), fade});
    if (entered.staggered) layers[layer].back().playhead.Seek(Dice().Between(0.0F, entered.clip->length));
    unsettled = true;
    Wake();
}

float Animator::SpeedOf(const Motion& motion) const {
    // The parameter scales the state's own speed and counts as 0 when negative: a speed of 1.5
    // becomes 3 at 2, and 0 at -1.
    const std::optional<std::size_t>& parameter = motion.state->speedParameter;
    return motion.state->speed * (parameter ? std::max(0.0F, parameters[*parameter]) : 1);
}

const Animator::Transition* Animator::FindTransition(const Motion& motion) const {
    const auto holds = [&](const StateMachine::Condition& condition) {
        const float value = parameters[condition.parameter];
        // Both comparisons are strict: a value equal to the limit meets neither.
        return condition.above ? value > condition.limit : value < condition.limit;
    };
    // The first match wins, so order is priority. Without conditions a transition holds at once,
    // or at the end if it is `atEnd`.
    for (const Transition& transition : motion.state->transitions) {
        if ((!transition.atEnd || motion.playhead.IsAtEnd()) &&
            std::ranges::all_of(transition.conditions, holds))
            return &transition;
    }
    return nullptr;
}

void Animator::UseTriggers(const Transition& transition) {
    for (const StateMachine::Condition& condition : transition.conditions) {
        if (machine->parameters[condition.parameter].kind == Kind::trigger)
            parameters[condition.parameter] = 0;
    }
}

void Animator::TakeTransitions() {
    // Triggers are used up afterwards, so that one of them can move several layers.
    std::vector<const Transition*> taken;
    // A layer takes one transition here; since `EnterState` sets `unsettled` again, a chain goes
    // on with the next `Advance`.
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        const Transition* transition = FindTransition(layers[layer].back());
        if (!transition) continue;
        EnterState(layer, transition->to, transition->fade);
        taken.push_back(transition);
    }
    for (const Transition* transition : taken) UseTriggers(*transition);
}

bool Animator::Advance(float seconds) {
    if (std::exchange(unsettled, false)) TakeTransitions();
    const int changesBefore = changes;
    bool moving = false;
    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        AdvanceCurrent(layer, seconds);
        if (changes != changesBefore) return true;
        AdvanceFades(layers[layer], seconds);
        const Motion& current = layers[layer].back();
        const bool over = current.playhead.IsAtEnd() && !current.playhead.GetClip().loop;
        moving = moving || layers[layer].size() > 1 || (!over && SpeedOf(current) > 0);
    }
    return moving;
}

void Animator::AdvanceCurrent(std::size_t layer, float seconds) {
    const int changesBefore = changes;
    // Far beyond any real need: it keeps a handler that restarts its own state from hanging the frame.
    constexpr int mostSteps = 256;
    for (int step = 0; step < mostSteps && changes == changesBefore; ++step) {
        Motion& motion = layers[layer].back();
        const Clip& clip = motion.playhead.GetClip();
        const float speed = SpeedOf(motion);
        float clipSeconds = seconds * speed;
        const Clip::Cue* event = motion.playhead.Advance(clipSeconds);
        // The playhead leaves the clip seconds it did not spend, and dividing by the speed makes
        // them frame seconds again. With 0.1 at speed 2 and 0.05 left in the clip, 0.15 remain,
        // which gives the next state 0.075. At speed 0 no time was spent.
        if (speed > 0) seconds = clipSeconds / speed;
        if (event) {
            // `motion` must not be used after this, since a handler may play another state; the
            // next step fetches it anew.
            Send(*event);
            continue;
        }
        if (!motion.playhead.IsAtEnd()) return;
        // A state without length lasts for the rest of the frame, so that it is shown.
        const Transition* transition = clip.length > 0 ? FindTransition(motion) : nullptr;
        // Transitions that need not wait for the end are left to `TakeTransitions`.
        if (transition && transition->atEnd) {
            UseTriggers(*transition);
            EnterState(layer, transition->to, transition->fade);
        } else if (clip.loop) {
            motion.playhead.Rewind();
        } else {
            return;
        }
    }
}

void Animator::AdvanceFades(Layer& layer, float seconds) const {
    if (layer.size() == 1) return;
    for (Motion& motion : layer) {
        motion.age += seconds;
        if (&motion != &layer.back()) motion.playhead.Skip(seconds * SpeedOf(motion));
    }
    // Looks from the newest motion back for one that has fully taken over, and drops those before
    // it. With ages 5, 0.35 and 0.1 and fades 0, 0.3 and 0.2, the second is whole, so only the
    // first goes.
    const auto whole = std::find_if(layer.rbegin(), layer.rend(),
                                    [](const Motion& motion) { return motion.age >= motion.fade; });
    if (whole != layer.rend()) layer.erase(layer.begin(), std::prev(whole.base()));
}

void Animator::Apply() {
    // All clips at once, so that no rest value is taken from a field that another clip has moved.
    if (machine && !std::exchange(bound, true))
        ForEachClip([&](const Clip& clip) { fields.Bind(Object(), clip); });
    samples.clear();
    for (const Layer& layer : layers) {
        for (const Motion& motion : layer) {
            const float weight = motion.age < motion.fade ? Eased(Ease::smooth, motion.age / motion.fade) : 1;
            samples.push_back(
                {&motion.playhead.GetClip(), motion.playhead.Time(), weight, &motion == &layer.front()});
        }
    }
    Show(samples);
}

}  // namespace engine
