#pragma once

#include <chrono>
#include <optional>

namespace app {

/// The real clock, and the cap on the frame rate.
class FrameClock {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. No cap unless positive.
    float AwaitFrame(int framesPerSecond);

    /// No frame runs while the program is away.
    void StayAway();
    /// The first frame back is as long as the whole stay away; any other as long as `AwaitFrame` gave.
    float Return(float seconds);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point lastBegan = Clock::now();
    Clock::time_point due = lastBegan;
    /// On the clock that goes on while the device sleeps, as a phone in the background may.
    std::optional<double> awaySince;
};

}  // namespace app
