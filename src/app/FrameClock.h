#pragma once

#include <chrono>

namespace app {

/// The real clock, and the cap on the frame rate.
class FrameClock {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. No cap unless positive.
    float AwaitFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastBegan = Clock::now();
    Clock::time_point due = lastBegan;
};

}  // namespace app
