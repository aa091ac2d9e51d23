#pragma once

#include "engine/audio/AudioSource.h"
#include "game/Prelude.h"

namespace game {

/// Brings a source in and out gently. A source that has faded out is stopped.
class Fader {
public:
    Fader() = default;
    /// The source's present volume is the one to fade up to.
    Fader(AudioSource& faded, float seconds)
        : source(faded), fullVolume(faded.Volume()), fadeSeconds(seconds) {}

    /// A loop rises from silence; any other clip starts at once, unless it is still playing.
    void In();
    void Out() { wanted = false; }
    void Advance(float seconds);

    AudioSource& Source() const { return *source; }

private:
    Ref<AudioSource> source;
    float fullVolume = 1.0F;
    float fadeSeconds = 1.0F;
    bool wanted = true;
};

}  // namespace game
