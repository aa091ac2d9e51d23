#pragma once

#include <numbers>

#include "bake/Prelude.h"

namespace bake {

/// Points spread evenly over the unit square.
class Pattern {
public:
    Pattern() = default;

    /// The texels of each 4 by 4 block fill each other's gaps, so that a blur over them leaves no blotches.
    explicit Pattern(glm::ivec2 texel) {
        constexpr std::array<float, 16> order{0, 8, 2, 10, 12, 4, 14, 6, 3, 11, 1, 9, 15, 7, 13, 5};
        const float turn = order[static_cast<std::size_t>(texel.y % 4 * 4 + texel.x % 4)];
        shift = {(turn + 0.5F) / order.size(), turn * std::numbers::sqrt2_v<float>};
    }

    /// Point `index` of `count`: rows in order, columns by the golden ratio.
    Vec2 At(int index, int count) const {
        const auto step = static_cast<float>(index);
        return {(step + shift.x) / static_cast<float>(count),
                glm::fract(step * std::numbers::phi_v<float> + shift.y)};
    }

private:
    Vec2 shift{0.5F};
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
