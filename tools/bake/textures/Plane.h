#pragma once

#include <algorithm>
#include <vector>

#include "bake/Prelude.h"

namespace bake {

using Pixel = glm::ivec2;

/// A value for each pixel, counted from the upper left.
template <class T>
struct Plane {
    Plane(Pixel extent, bool wraps, T value = {})
        : size(extent), tiles(wraps), values(static_cast<std::size_t>(size.x * size.y), value) {}

    /// Beyond the edge a plane that tiles starts over, and any other repeats its edge.
    T& operator[](Pixel at) { return values[Index(at)]; }
    const T& operator[](Pixel at) const { return values[Index(at)]; }

    /// Interpolated; the middle of the first pixel is (0.5, 0.5).
    T Sample(Vec2 point) const {
        const Pixel first(glm::floor(point - 0.5F));
        const Vec2 part = point - 0.5F - Vec2(first);
        const auto row = [&](int y) {
            return glm::mix((*this)[{first.x, y}], (*this)[{first.x + 1, y}], part.x);
        };
        return glm::mix(row(first.y), row(first.y + 1), part.y);
    }

    /// Calls `visit(Pixel, T&)` for every pixel.
    void ForEach(const auto& visit) {
        auto value = values.begin();
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) visit(Pixel(x, y), *value++);
        }
    }

    Pixel size;
    bool tiles;
    std::vector<T> values;

private:
    std::size_t Index(Pixel at) const {
        at = tiles ? (at % size + size) % size : glm::clamp(at, Pixel(0), size - 1);
        return static_cast<std::size_t>(at.y * size.x + at.x);
    }
};

/// Strengths from 0 to 1: the cover of a shape, a height, a mask.
using Shades = Plane<float>;
/// Colours that are not multiplied by their opacity.
using Picture = Plane<Color>;

}  // namespace bake
