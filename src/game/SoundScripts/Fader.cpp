/*
 * Moves a source's volume in a straight line towards full or silence, one step per `Advance`, and
 * starts or stops playback to match.
 */
#include "game/SoundScripts/Fader.h"

#include <algorithm>

namespace game {

void Fader::In() {
    wanted = true;
    if (source->IsPlaying()) return;
    source->SetVolume(source->loop ? 0 : fullVolume);
    source->Play();
}

void Fader::Advance(float seconds) {
    if (!source->IsPlaying()) return;
    // With a full volume of 0.8 and a fade of 2 seconds, a frame of 0.05 seconds moves it by 0.02.
    const float change = fullVolume * seconds / fadeSeconds;
    source->SetVolume(std::min(source->Volume() + (wanted ? change : -change), fullVolume));
    if (!wanted && source->Volume() == 0) source->Stop();
}

}  // namespace game
