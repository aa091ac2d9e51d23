/*
 * Shares out indices through one atomic counter, which the calling thread drains along with the
 * workers.
 */
#include "engine/base/Parallel.h"

#include <atomic>
#include <future>
#include <thread>

namespace engine {

void ParallelFor(std::size_t count, FunctionRef<void(std::size_t)> work) {
    std::atomic<std::size_t> next = 0;
    const auto drain = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> workers;
    const std::size_t threads = std::min<std::size_t>(std::thread::hardware_concurrency(), count);
    for (std::size_t i = 1; i < threads; ++i) workers.push_back(std::async(std::launch::async, drain));
    drain();
    // If the caller's own `drain` throws, the futures' destructors still wait, so `next` and
    // `work` outlive the workers.
    for (std::future<void>& worker : workers) worker.get();
}

}  // namespace engine
