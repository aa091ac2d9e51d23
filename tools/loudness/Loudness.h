#pragma once

#include <span>

namespace loudness {

/// Loudness as a listener hears it: K-weighted and gated, in LUFS. Silence reads as -70.
struct Levels {
    double integrated;    ///< over the whole sound, gated
    double loudest400ms;  ///< the highest momentary loudness; a sound shorter than 400 ms is measured padded
                          ///< with silence
};

Levels Measure(std::span<const float> interleaved, int channels, int sampleRate);

}  // namespace loudness
