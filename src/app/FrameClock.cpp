#include "app/FrameClock.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace app {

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

}  // namespace app
