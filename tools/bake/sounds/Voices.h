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

/// The same text gives the same samples each time; `text` is only ever read as words to speak.
Recording Speak(Language language, const std::string& text);

/// Brings a recording to the bake's rate, `semitones` higher and `speed` times as fast. Raising the pitch
/// keeps the length, and quickening keeps the pitch.
Samples Retimed(const Recording& recording, float semitones, float speed);

}  // namespace bake::sounds
