#include "engine/navigation/inner/Avoidance.h"

namespace engine::navigation {
namespace {

/// An overlap of this many metres is not minded.
constexpr float slack = 0.02F;

/// Along the side of what pushes back, at full length: mere sliding would stall when they meet head-on.
Vec3 Sidestep(Vec3 step, Vec3 push) {
    const Vec3 side = Direction(glm::cross(push, axis::up));
    return side * (glm::dot(side, step) < 0 ? -glm::length(step) : glm::length(step));
}

}  // namespace

Vec3 Avoidance::Adjust(Vec3 step) const {
    const float length = glm::length(step);
    for (const Blocker* blocker : near) {
        if (!blocker->walker) continue;
        const Vec3 push = blocker->Push(feet + step, radius);
        if (glm::dot(push, step) >= 0) continue;
        step = Sidestep(step, push);
        break;
    }
    for (const Blocker* blocker : near) step += blocker->Push(feet + step, radius);
    if (glm::length(step) > length) step = Direction(step) * length;
    return Allows(step) ? step : Vec3(0);
}

bool Avoidance::Allows(Vec3 step) const {
    return std::ranges::none_of(near, [&](const Blocker* blocker) {
        const float depth = glm::length(blocker->Push(feet + step, radius));
        return depth > slack && depth > glm::length(blocker->Push(feet, radius));
    });
}

}  // namespace engine::navigation
