#pragma once

#include <cstdint>

#include "bake/frame/Job.h"
#include "bake/textures/Plane.h"
#include "engine/world/Reflect.h"

namespace bake {

/// What the layers of one texture are drawn on. Recipes measure in units of its grid.
struct Sheet {
    Vec2 Units() const { return Vec2(size) / scale; }

    /// `shade(Vec2)` at the middle of every pixel, given in units.
    Shades Fill(const auto& shade) const {
        Shades shades(size, tiles);
        shades.ForEach([&](Pixel at, float& value) { value = shade((Vec2(at) + 0.5F) / scale); });
        return shades;
    }

    /// How much of a pixel lies inside an outline that is `distance` units away; negative is inside.
    float Cover(float distance) const { return std::clamp(0.5F - distance * scale, 0.0F, 1.0F); }

    Job& job;
    Pixel size;
    float scale;  ///< Pixels per unit.
    bool tiles;
    std::uint64_t seed;
};

/// Two numbers, which may be written as one if they are the same.
struct Pair : Vec2 {
    Pair(float first = 0, float second = 0) : Vec2(first, second) {}

    void Read(const Node& node, const Reader& /*reader*/) {
        Vec2::operator=(node.IsList() ? ReadAs<Vec2>(node) : Vec2(ReadAs<float>(node)));
    }
};

/// A list of `least` to `most` numbers; `form` shows the writer what is expected.
inline List<float> ReadNumbers(const Node& node, int least, int most, std::string_view form) {
    if (!node.IsList() || std::cmp_less(node.items.size(), least) ||
        std::cmp_greater(node.items.size(), most))
        node.Fail("expected {}", form);
    return ReadAs<List<float>>(node);
}

}  // namespace bake
