/*
 * Maps outer points back into a placement and finds the upright area around it.
 */
#include "engine/ui/Placement.h"

namespace engine {

Vec2 Placement::Unapply(Vec2 outer) const {
    constexpr float flat = 1e-8F;
    // The inverse divides by the determinant; (-1, -1) lies below every own-space corner.
    return std::abs(glm::determinant(axes)) > flat ? glm::inverse(axes) * (outer - origin) : Vec2(-1);
}

Area Placement::Around() const {
    Area area{origin, origin};
    for (const Vec2 corner : {Vec2(size.x, 0), size, Vec2(0, size.y)})
        area = area.Joined({Apply(corner), Apply(corner)});
    return area;
}

}  // namespace engine
