#pragma once

#include <optional>
#include <vector>

#include "engine/animation/Clip.h"

namespace engine {

/// Which clip an `Animator` plays when. See docs/animation.md. Parameters and states are known by index.
struct StateMachine {
    static constexpr AssetKind kind{"animators", ".yaml"};
    static StateMachine Parse(const AssetFile& file);

    struct Parameter {
        enum class Kind : std::uint8_t { flag, number, trigger };

        std::string name;
        Kind kind;
        float initial = 0;  ///< Flags and triggers are 0 or 1.
    };

    struct Condition {
        std::size_t parameter;
        bool above;  ///< Else below.
        float limit;
    };

    struct Transition {
        std::size_t to;
        std::vector<Condition> conditions;
        bool atEnd = false;
        float fade = 0;  ///< Seconds.
    };

    struct State {
        std::string name;
        Asset<Clip> clip;  ///< An empty clip if the state names none.
        float speed = 1;
        bool staggered = false;  ///< Begins at any moment of its clip, so that a crowd is not in step.
        std::optional<std::size_t> speedParameter;
        std::vector<Transition> transitions;  ///< The first that holds is taken.
    };

    /// It starts in its first state.
    using Layer = std::vector<State>;

    /// Raises a `Fault` that suggests the nearest name.
    std::size_t ParameterIndex(std::string_view name) const;

    std::vector<Parameter> parameters;
    std::vector<Layer> layers;
};

}  // namespace engine
