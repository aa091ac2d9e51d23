/*
 * Turns calls on a source into playbacks in the mixer. Both ways of playing meet in `Start`, which
 * checks that the source may sound, counts the clip and hands it over. The mixer reads volume,
 * pitch and muffle again as frames pass, so the setters need only store a clamped value.
 */
#include "engine/audio/AudioSource.h"

#include "engine/assets/Assets.h"
#include "engine/audio/Mixer.h"

namespace engine {
namespace {

// Above 0, so that a clip's time never stands still because of its pitch.
constexpr float lowestPitch = 0.1F;
constexpr float highestPitch = 4.0F;

/// What is not a number counts as `low`.
float Within(float value, float low, float high) { return value > low ? std::min(value, high) : low; }

}  // namespace

void AudioSource::Describe(Type<AudioSource>& type) {
    type.FIELD(clip).FIELD(loop).FIELD(playOnEnable).FIELD(mute).FIELD(bypassMixer);
    type.FIELD(positional).FIELD(nearDistance).FIELD(farDistance);
    type.PROPERTY(volume, Volume, SetVolume).PROPERTY(pitch, Pitch, SetPitch);
    type.PROPERTY(muffle, Muffle, SetMuffle);
    type.READ_ONLY(isPlaying, IsPlaying).READ_ONLY(plays, Plays).READ_ONLY(lastClip, LastClip);
    type.OPERATION(Play).OPERATION(PlayOnce).OPERATION(Stop);
}

void AudioSource::Validate() const {
    if (playOnEnable && !clip) throw Fault("'playOnEnable' needs a 'clip'");
    if (nearDistance <= 0 || farDistance <= nearDistance) {
        throw Fault("'nearDistance' must be above 0 and below 'farDistance'");
    }
    // OpenAL plays a stereo buffer without placing it in space.
    if (positional && clip && clip->channels > 1) {
        throw Fault("\"{}\" is in stereo and cannot be positional", clip.Address());
    }
}

// The flag decides what gives way: a `Play` replaces this source's earlier one, while a `PlayOnce`
// adds a voice until the mixer's limit.
void AudioSource::Play() { Start(clip, false); }
void AudioSource::PlayOnce(const Asset<Sound>& sound) { Start(sound, true); }
void AudioSource::Stop() { Use<Mixer>().Stop(*this); }

void AudioSource::SetVolume(float wanted) { volume = Within(wanted, 0, 1); }
void AudioSource::SetPitch(float wanted) { pitch = Within(wanted, lowestPitch, highestPitch); }
void AudioSource::SetMuffle(float wanted) { muffle = Within(wanted, 0, 1); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::Start(const Asset<Sound>& sound, bool once) {
    // Not `IsLive`: a neighbour may ask from its creation callback, before this one's turn has come.
    if (!sound || !Enabled() || !Object().IsActiveInScene()) return;
    // Counted before the mixer takes over, so the number is the same with any output.
    ++plays;
    lastClip = sound.Address();
    Use<Mixer>().Start(*this, sound.Shared(), once);
}

}  // namespace engine
