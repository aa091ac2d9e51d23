#pragma once

#include "bake/textures/Shapes.h"

namespace bake {

/// How a shape is drawn: how thick, where, and how many times.
struct Placement {
    static void Describe(Type<Placement>& type);

    Shades Draw(const Shape& shape, const Sheet& sheet) const;

    enum class Mirror : std::uint8_t { none, x, y, both };

    std::optional<float> stroke;
    float grow = 0;
    float rotate = 0;
    Vec2 move{0};
    std::optional<Vec2> pivot;
    Mirror mirror = Mirror::none;
    int around = 1;
    Pair repeat{1, 1};
    Pair step;
};

}  // namespace bake
