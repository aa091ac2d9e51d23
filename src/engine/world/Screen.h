#pragma once

#include "engine/base/Math.h"
#include "engine/world/Services.h"

namespace engine {

/// The screen's size in pixels, fixed for a run as on a phone. Positions on it count from the lower left.
class Screen final : public Service {
public:
    Screen(int pixelsWide, int pixelsHigh) : width(pixelsWide), height(pixelsHigh) {}

    Vec2 Size() const { return {width, height}; }

    const int width;
    const int height;
};

}  // namespace engine
