#pragma once

#include <cstdint>

namespace engine {

/// How a value travels from one end to the other.
enum class Ease : std::uint8_t {
    linear,
    smooth,  ///< Slow at both ends.
    in,      ///< Starts slowly.
    out,     ///< Arrives slowly.
    step,    ///< Jumps on arrival.
};

/// The part of the way that is covered after the part `t` of the time, both 0..1.
constexpr float Eased(Ease ease, float t) {
    switch (ease) {
        case Ease::linear: return t;
        case Ease::smooth: return t * t * (3 - 2 * t);
        case Ease::in: return t * t;
        case Ease::out: return t * (2 - t);
        case Ease::step: break;
    }
    return t < 1 ? 0 : 1;
}

}  // namespace engine
