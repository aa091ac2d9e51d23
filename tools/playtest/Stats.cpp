/*
 * Times pieces of work and turns the figures gathered for a stretch of frames into lines of text.
 * The report reduces the samples its callers have collected to means, quantiles and maxima. Memory
 * in use is read from the system only while the report is written, so it describes that moment and
 * not the stretch.
 */
#include "playtest/Stats.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>

namespace playtest {
namespace {

double Mean(const std::vector<double>& samples) {
    return samples.empty()
               ? 0
               : std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

/// The smallest sample that at least `share` of them do not exceed.
double Quantile(std::vector<double> samples, double share) {
    if (samples.empty()) return 0;
    std::ranges::sort(samples);
    // By nearest rank: with 150 samples and a share of 0.99, ceil(148.5) is 149, so index 148 is
    // returned, the second largest. The share must be above 0, or the index would wrap around.
    return samples[static_cast<std::size_t>(std::ceil(share * static_cast<double>(samples.size()))) - 1];
}

double ResidentMegabytes() {
    double virtualPages = 0;
    double residentPages = 0;
    // If this cannot be read, both counts stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> virtualPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

}  // namespace

double Milliseconds(engine::FunctionRef<void()> work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

std::string Stats::Report(bool withDrawing) const {
    std::string report = fmt::format("frames {}\n", frames);
    const auto add = [&](std::string_view name, double number) {
        report += fmt::format("{} {:.3f}\n", name, number);
    };
    add("simulate_ms_mean", Mean(simulate));
    add("simulate_ms_p99", Quantile(simulate, 0.99));
    add("simulate_ms_max", Quantile(simulate, 1));
    add("load_ms_max", Quantile(load, 1));
    add("resident_mb", ResidentMegabytes());
    if (withDrawing) {
        add("draw_ms_mean", Mean(draw));
        add("draw_floor_ms", Mean(yardstick));
        report += fmt::format("triangles_max {}\ndraw_calls_max {}\n", mostTriangles, mostDrawCalls);
        add("video_mb", static_cast<double>(mostVideoBytes) / (1024 * 1024));
    }
    return report;
}

}  // namespace playtest
