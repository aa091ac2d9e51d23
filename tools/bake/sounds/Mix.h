#pragma once

#include "bake/sounds/Track.h"

// Where each kind of sound stands in the mix, and what every baked clip is checked for. docs/sounds.md holds
// the table.

namespace bake::sounds {

struct Kind {
    std::string_view name;
    bool sustained;  ///< Measured over its whole length; otherwise by its loudest 400 ms.
    float quietest;  ///< LUFS
    float loudest;
};

/// Raises a `Fault` for a kind not in the table.
const Kind& KindNamed(std::string_view name);

/// Samples interleaved as in a clip, from -1 to 1.
struct Clip {
    Samples samples;
    int channels = 1;
};

/// The loudness of the clip as the kind is measured, in LUFS.
double LevelOf(const Kind& kind, const Clip& clip);

/// How much of it a phone's small speaker loses, in LU: its loudness before and after a 350 Hz high-pass.
double SpeakerLoss(const Kind& kind, const Clip& clip);

/// Raises a `Fault` unless the clip's level lies in its kind's range, it keeps its character on a phone's
/// speaker and, unless it loops, it dies away at its end.
void CheckMix(const Kind& kind, const Clip& clip, bool loops);

}  // namespace bake::sounds
