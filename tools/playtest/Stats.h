#pragma once

#include <string>
#include <vector>

#include "engine/base/FunctionRef.h"

namespace playtest {

/// How long `work` took by the wall clock.
double Milliseconds(engine::FunctionRef<void()> work);

/// What a stretch of frames cost, in milliseconds each. A frame that changes the scene counts as a load.
struct Stats {
    int frames = 0;
    std::vector<double> simulate;
    std::vector<double> load;
    std::vector<double> draw;
    std::vector<double> yardstick;
    int mostTriangles = 0;
    int mostDrawCalls = 0;
    std::size_t mostVideoBytes = 0;  ///< Held in video memory at once, after a frame.

    /// Lines of a name and a number.
    std::string Report(bool withDrawing) const;
};

}  // namespace playtest
