#pragma once

#include <span>

#include "engine/navigation/inner/Blocker.h"

namespace engine::navigation {

/// One agent among the things next to it. It alone gives way, so a crowd builds up no pressure.
struct Avoidance {
    /// `step`, turned aside from other agents and slid along obstacles. It gets no longer.
    Vec3 Adjust(Vec3 step) const;
    /// False for a step that would wedge it deeper into something.
    bool Allows(Vec3 step) const;

    std::span<const Blocker* const> near;
    Vec3 feet;
    float radius;
};

}  // namespace engine::navigation
