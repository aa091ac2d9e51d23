#include <algorithm>
#include <span>

#include "engine/renderer/Plan.h"

namespace engine {
namespace {

/// Whether the walled areas whose tops reach `top` leave nothing of the rectangle from `low` to `high`
/// uncovered.
bool IsCovered(Vec2 low, Vec2 high, float top, std::span<const Sight::Walled> areas) {
    if (glm::any(glm::greaterThanEqual(low, high))) return true;
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const auto [min, max, wallTop] = areas[i];
        if (wallTop < top || glm::any(glm::greaterThanEqual(low, max)) ||
            glm::any(glm::lessThanEqual(high, min)))
            continue;
        // What lies beyond each of its sides must be covered by the others. Earlier ones miss it all.
        const auto rest = areas.subspan(i + 1);
        const Vec2 innerLow = glm::max(low, min);
        const Vec2 innerHigh = glm::min(high, max);
        return IsCovered(low, {min.x, high.y}, top, rest) && IsCovered({max.x, low.y}, high, top, rest) &&
               IsCovered({innerLow.x, low.y}, {innerHigh.x, min.y}, top, rest) &&
               IsCovered({innerLow.x, max.y}, {innerHigh.x, high.y}, top, rest);
    }
    return false;
}

}  // namespace

bool Sight::Sees(const Bounds& box) const {
    if (everything) return true;
    const Vec2 low{box.min.x, box.min.z};
    const Vec2 high{box.max.x, box.max.z};
    if (!enclosed.empty()) {
        // Less the tolerance, but never so much that a flat thing, such as a sign on a wall, is left with
        // nothing to be seen.
        const Vec2 middle = (low + high) * 0.5F;
        const Vec2 half = glm::max((high - low) * 0.5F - Plan::tolerance, Vec2(Plan::tolerance / 2));
        if (!IsCovered(middle - half, middle + half, box.max.y - Plan::tolerance, enclosed)) return true;
    }
    return std::ranges::any_of(regions, [&](const Plan::Region& region) {
        if (glm::any(glm::greaterThan(low, region.max + Plan::tolerance)) ||
            glm::any(glm::lessThan(high, region.min - Plan::tolerance)))
            return false;
        return std::ranges::all_of(region.within, [&](const Plan::HalfPlane& side) {
            // The box's corner that lies farthest that way.
            const Vec2 corner = glm::mix(low, high, glm::greaterThan(side.normal, Vec2(0)));
            return glm::dot(side.normal, corner) >= side.offset - Plan::tolerance;
        });
    });
}

}  // namespace engine
