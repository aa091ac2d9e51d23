#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/Control.h"

// Questions that tools and tests ask about the interface as it stands.

namespace engine {

struct FingerSpot {
    std::optional<Vec2> pixel;
    std::string obstacle;  ///< If there is no pixel, why: "is hidden", "is covered by \"Pause Window\"".
};

/// Where a finger would reach the control on `object` or around it, as near the object's middle as can be.
FingerSpot FindFingerSpot(const SceneObject& object);

/// Every control that a finger can work now, from the bottom up.
std::vector<Control*> ReachableControls(const World& world);

/// One line for each shown label whose text does not fit its rectangle, and for each shown text or control
/// that leaves the screen other than in a scroll view.
std::vector<std::string> FindLayoutFlaws(const World& world);

}  // namespace engine
