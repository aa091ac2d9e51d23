#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Speakers.h"
#include "engine/base/Errors.h"
#include "engine/world/SceneObject.h"

namespace engine {
namespace {

/// One more cuts off the source's oldest `PlayOnce`.
constexpr int mostVoicesOfOneSource = 8;

// What is left of a fully muffled sound: of the whole, and of what lies at 5 kHz. That cuts off at about 700
// Hz.
constexpr float muffledGain = 0.55F;
constexpr float muffledTreble = 0.02F;

void RequireExposed(std::string_view name) {
    if (name != Mixer::masterVolume) throw Fault("the mixer exposes no parameter \"{}\"", name);
}

float GainOf(float decibels) { return decibels > Mixer::silence ? std::pow(10.0F, decibels / 20) : 0; }

/// Halves as the distance doubles, as in open air, but is bent down to reach nothing at the far distance.
float GainAt(float distance, const AudioSource& source) {
    if (distance <= source.nearDistance) return 1;
    if (distance >= source.farDistance) return 0;
    const float way = (distance - source.nearDistance) / (source.farDistance - source.nearDistance);
    return source.nearDistance / distance * (1 - way * way);
}

}  // namespace

Mixer::Mixer(const Clock& worldClock, AudioOutput output)
    : clock(worldClock), speakers(Speakers::Open(output, recordingRate)) {}

Mixer::~Mixer() = default;

void Mixer::SetParameter(std::string_view name, float decibels) {
    RequireExposed(name);
    masterDecibels = decibels;
}

float Mixer::Parameter(std::string_view name) const {
    RequireExposed(name);
    return masterDecibels;
}

std::vector<Vec2> Mixer::Record(float seconds) {
    if (!speakers) throw Fault("there is no sound output to record");
    // Rounded from the running total, not call by call: at 120 frames a second each frame holds 367.5
    // samples, and rounding each would put the sound ahead of the clock by a second in twelve minutes.
    recordedSeconds += seconds;
    const long long due = std::llround(recordedSeconds * recordingRate);
    return speakers->Render(static_cast<int>(due - std::exchange(recordedFrames, due)));
}

bool Mixer::Playback::Loops() const { return !once && source->loop; }

void Mixer::Start(AudioSource& source, std::shared_ptr<const Sound> sound, bool once) {
    if (!once || source.voices >= mostVoicesOfOneSource) {
        const auto replaced = std::ranges::find_if(playbacks, [&](const Playback& each) {
            return each.source.Get() == &source && each.once == once;
        });
        if (replaced != playbacks.end()) CutOff(*replaced);
    }
    playbacks.push_back({source, std::move(sound), once, ++started});
    ++source.voices;
}

void Mixer::Stop(AudioSource& source) {
    if (!source.IsPlaying()) return;
    for (Playback& playback : playbacks) {
        if (playback.source.Get() == &source) CutOff(playback);
    }
}

void Mixer::CutOff(Playback& playback) {
    if (speakers) speakers->Stop(playback.id);
    --playback.source->voices;
    playback = {};
}

Voice Mixer::AsHeard(const Playback& playback) const {
    const AudioSource& source = *playback.source;
    Voice voice{.id = playback.id,
                .sound = playback.sound,
                .seconds = playback.seconds,
                .loop = playback.Loops(),
                .pitch = source.pitch,
                .gain = source.mute ? 0 : source.volume * std::pow(muffledGain, source.muffle),
                .treble = std::pow(muffledTreble, source.muffle)};
    if (!source.bypassMixer) voice.gain *= GainOf(masterDecibels);
    if (!source.positional) return voice;
    if (listeners.empty()) return {.id = playback.id};

    const SceneObject& ears = listeners.back()->Object();
    voice.place = glm::conjugate(ears.Rotation()) * (source.Object().Position() - ears.Position());
    voice.gain *= GainAt(glm::length(voice.place), source);
    return voice;
}

void Mixer::OnFrameBegin() {
    for (Playback& playback : playbacks) {
        if (!playback.source) continue;
        playback.seconds += clock.realDelta * playback.source->pitch;
        const double length = playback.sound->Seconds();
        if (playback.seconds < length) continue;
        if (playback.Loops()) {
            playback.seconds = std::fmod(playback.seconds, length);
        } else {
            // The speakers run a little behind, and are left to finish it.
            --playback.source->voices;
            playback = {};
        }
    }
}

void Mixer::OnFrameEnd() {
    std::erase_if(playbacks, [](const Playback& playback) { return !playback.source; });
    if (!speakers) return;
    std::vector<Voice> voices;
    voices.reserve(playbacks.size());
    for (const Playback& playback : playbacks) voices.push_back(AsHeard(playback));
    speakers->Play(voices);
}

void Mixer::OnSceneChange() {
    masterDecibels = 0;
    if (speakers) speakers->DropUnusedSounds();
}

void Mixer::OnBackground() {
    if (speakers) speakers->Pause();
}

}  // namespace engine
