#pragma once

#include "engine/animation/Animated.h"
#include "engine/animation/StateMachine.h"
#include "engine/base/List.h"
#include "engine/world/Codecs.h"

namespace engine {

/// Runs a `StateMachine`. Hiding or disabling it resets its states and parameters, and leaves the fields as
/// they stand. Parameters and states may be set while it is hidden. An unknown name raises a `Fault`.
class Animator final : public Animated {
public:
    static void Describe(Type<Animator>& type);

    const Asset<StateMachine>& Machine() const { return machine; }
    /// Starts it afresh, with its own parameters.
    void SetMachine(Asset<StateMachine> next);

    void SetBool(const std::string& name, bool value);
    void SetFloat(const std::string& name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name);

    /// Starts the state from its beginning, without a fade, in the layer that has it.
    void Play(const std::string& state);

    /// The current state of each layer.
    List<std::string> States() const;

    void Validate() const override;

private:
    using Transition = StateMachine::Transition;

    struct Motion {
        const StateMachine::State* state;
        Playhead playhead;
        float fade = 0;  ///< Seconds in which it takes over from the motions before it.
        float age = 0;
    };

    /// The current state comes last, after those that are still fading out.
    using Layer = std::vector<Motion>;

    void OnEnable() override { Wake(); }
    void OnDisable() override { Reset(); }
    bool Advance(float seconds) override;
    void Apply() override;

    void Reset();
    void ForEachClip(FunctionRef<void(const Clip&)> visit) const;
    void Set(std::string_view name, StateMachine::Parameter::Kind kind, float value);
    NameMap<float> Parameters() const;
    float SpeedOf(const Motion& motion) const;
    const Transition* FindTransition(const Motion& motion) const;
    void EnterState(std::size_t layer, std::size_t state, float fade);
    void UseTriggers(const Transition& transition);
    void TakeTransitions();
    void AdvanceCurrent(std::size_t layer, float seconds);
    void AdvanceFades(Layer& layer, float seconds) const;

    Asset<StateMachine> machine;
    std::vector<Asset<StateMachine>> formerMachines;  ///< `fields` may still know their clips.
    std::vector<float> parameters;
    std::vector<Layer> layers;
    std::vector<ClipSample> samples;  ///< Kept for its memory.
    bool bound = false;               ///< `fields` knows the clips of `machine`.
    bool unsettled = true;            ///< A transition may have come to hold.
    int changes = 0;                  ///< Tells that an event's handler has reset the animator.
};

}  // namespace engine
