#include "app/FrameClock.h"

#include <algorithm>
#include <ctime>
#include <thread>
#include <utility>

namespace app {
namespace {

/// Seconds since the system started, the time it slept included; the steady clock leaves that out.
double SinceBoot() {
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

float FrameClock::AwaitFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counted from when the last frame was due, so that oversleeping does not lower the rate; but time
        // lost to a slow frame is not made up for.
        const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / framesPerSecond;
        due = std::max(due + period, Clock::now());
        std::this_thread::sleep_until(due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(lastBegan, now)).count();
}

void FrameClock::StayAway() {
    if (!awaySince) awaySince = SinceBoot();
}

float FrameClock::Return(float seconds) {
    if (!awaySince) return seconds;
    return static_cast<float>(SinceBoot() - *std::exchange(awaySince, std::nullopt));
}

}  // namespace app
