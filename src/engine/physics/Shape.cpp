#include "engine/physics/Shape.h"

#include <algorithm>

namespace engine {
namespace {

/// Nothing is quite flat, so that there is always something to divide by.
constexpr float thinnest = 0.001F;

}  // namespace

Shape Shape::Scaled(Vec3 scale) const {
    const Vec3 stretch = glm::abs(scale);
    const int along = static_cast<int>(axis);
    const float across = std::max(stretch[(along + 1) % 3], stretch[(along + 2) % 3]);

    Shape scaled = *this;
    scaled.size = glm::max(glm::abs(size * scale), thinnest);
    scaled.radius =
        std::max(radius * (kind == Kind::sphere ? std::max(across, stretch[along]) : across), thinnest);
    scaled.height = height * stretch[along];
    // Only a mesh differs from its mirror image.
    if (kind == Kind::mesh) scaled.size = glm::mix(scaled.size, -scaled.size, glm::lessThan(scale, Vec3(0)));
    return scaled;
}

}  // namespace engine
