#pragma once

#include <cstdint>

#include "bake/sounds/Track.h"

// Voices built from recordings of real speakers. They speak at their own rate, slower than the bake's.

namespace bake::sounds {

enum class Language : std::uint8_t { english, russian };

struct Recording {
    Samples samples;  ///< From -1 to 1.
    float rate = 0;   ///< Samples a second.
};

/// The same text gives the same samples each time; `text` is only ever read as words to speak. The English
/// voice speaks `speed` times as fast as its own pace; the Russian one, joined from recorded units that keep
/// their lengths, only at its own.
Recording Speak(Language language, const std::string& text, float speed);

/// Reads every `step`th sample, between the samples through a windowed sinc, which lets no alias of the
/// voice's hiss through.
Samples Resampled(const Samples& samples, double step);

/// Each step of the pitch track.
inline constexpr float pitchStep = 0.01F;
/// The pitch of a voice at the bake's rate, in Hz, in each `pitchStep`; 0 where it is not voiced.
std::vector<float> Pitches(const Samples& samples);

/// Brings a recording to the bake's rate, `semitones` higher and `speed` times as fast. Raising the pitch
/// keeps the length, and quickening keeps the pitch.
Samples Retimed(const Recording& recording, float semitones, float speed);

}  // namespace bake::sounds
