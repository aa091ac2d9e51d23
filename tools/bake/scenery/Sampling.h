#pragma once

#include <numbers>

#include "bake/Prelude.h"
#include "engine/base/Random.h"

namespace bake {

/// Points spread evenly over the unit square. Each seed shifts them, which turns bands into fine noise.
class Pattern {
public:
    explicit Pattern(std::size_t seed) {
        Random dice(seed);
        shift.x = dice.Between(0, 1);
        shift.y = dice.Between(0, 1);
    }

    /// Point `index` of `count`: rows in order, columns by the golden ratio.
    Vec2 At(int index, int count) const {
        const auto step = static_cast<float>(index);
        return {(step + shift.x) / static_cast<float>(count),
                glm::fract(step * std::numbers::phi_v<float> + shift.y)};
    }

private:
    Vec2 shift{0};
};

inline Vec2 OnCircle(float turns) {
    const float angle = turns * 2 * std::numbers::pi_v<float>;
    return {std::cos(angle), std::sin(angle)};
}

inline Vec2 OnDisc(Vec2 square) { return std::sqrt(square.x) * OnCircle(square.y); }

inline Vec3 OnSphere(Vec2 square) {
    const float height = 1 - 2 * square.x;
    const Vec2 round = std::sqrt(std::max(1 - height * height, 0.0F)) * OnCircle(square.y);
    return {round.x, height, round.y};
}

/// About +z, and denser towards it as a surface's response to light is.
inline Vec3 OnDome(Vec2 square) { return {OnDisc(square), std::sqrt(std::max(1 - square.x, 0.0F))}; }

/// Turns +z into `forward`.
inline glm::mat3 FrameAround(Vec3 forward) {
    const Vec3 side =
        glm::normalize(glm::cross(forward, std::abs(forward.y) < 0.9F ? axis::up : axis::right));
    return {side, glm::cross(forward, side), forward};
}

}  // namespace bake
