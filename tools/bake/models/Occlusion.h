#pragma once

#include "bake/models/Shape.h"

namespace bake::models {

/// Answers whether a shape stands in the way of a ray. It keeps a copy of the shape's triangles.
class Blockers {
public:
    explicit Blockers(const Shape& shape);

    bool Block(Vec3 origin, Vec3 direction, float reach) const;

private:
    using Triangle = std::array<Vec3, 3>;

    /// A box round some triangles. Boxes within it follow it in the list, up to `after`.
    struct Branch {
        Bounds bounds;
        std::span<const Triangle> leaves;
        std::size_t after = 0;
    };

    void Split(std::span<Triangle> some);

    std::vector<Triangle> triangles;
    std::vector<Branch> branches;
};

/// Darkens the creases of the facets that ask for `occlusion`.
void Occlude(Shape& shape);

}  // namespace bake::models
