#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Math.h"

namespace engine {

struct Model;

enum class Axis : std::uint8_t { x, y, z };

/// The form of a collider, around its centre.
struct Shape {
    enum class Kind : std::uint8_t { box, sphere, capsule, mesh };

    Kind kind = Kind::box;
    Vec3 size{1};  ///< Of a box; for a mesh, the scale of its model.
    float radius = 0;
    float height = 0;  ///< Of a capsule, from tip to tip.
    Axis axis = Axis::y;
    std::shared_ptr<const Model> model;

    /// Round shapes stay round: their radius takes the largest scale across them.
    Shape Scaled(Vec3 scale) const;

    bool operator==(const Shape&) const = default;
};

}  // namespace engine
