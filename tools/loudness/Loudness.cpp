#include "loudness/Loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

namespace loudness {
namespace {

constexpr double silence = -70;

// The momentary loudness is read every 10 ms, so a short bang's loudest 400 ms is found wherever it falls.
constexpr int readingsPerSecond = 100;

double Floored(double lufs) { return std::isfinite(lufs) ? std::max(lufs, silence) : silence; }

struct Closer {
    void operator()(ebur128_state* state) const { ebur128_destroy(&state); }
};

}  // namespace

Levels Measure(std::span<const float> interleaved, int channels, int sampleRate) {
    if (channels < 1 || sampleRate < readingsPerSecond || interleaved.size() % channels != 0)
        throw std::invalid_argument("loudness: samples do not fit their channels and rate");
    const std::unique_ptr<ebur128_state, Closer> state(ebur128_init(static_cast<unsigned>(channels),
                                                                    static_cast<unsigned long>(sampleRate),
                                                                    EBUR128_MODE_M | EBUR128_MODE_I));
    if (!state) throw std::runtime_error("loudness: the meter could not start");

    // The meter's window starts filled with silence, so the first 400 ms are read as if silence came before.
    // A window reaching past the end could hold no more of the sound than the one ending with it does.
    const std::size_t hop = static_cast<std::size_t>(sampleRate / readingsPerSecond) * channels;
    double loudest = silence;
    for (std::size_t at = 0; at < interleaved.size(); at += hop) {
        const auto part = interleaved.subspan(at, std::min(hop, interleaved.size() - at));
        ebur128_add_frames_float(state.get(), part.data(), part.size() / channels);
        double momentary = silence;
        ebur128_loudness_momentary(state.get(), &momentary);
        loudest = std::max(loudest, Floored(momentary));
    }
    double integrated = silence;
    ebur128_loudness_global(state.get(), &integrated);
    return {Floored(integrated), loudest};
}

}  // namespace loudness
