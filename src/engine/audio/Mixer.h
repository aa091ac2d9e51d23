#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/base/Math.h"
#include "engine/world/Clock.h"
#include "engine/world/Ref.h"
#include "engine/world/Services.h"

namespace engine {

class AudioListener;
class AudioSource;
class Speakers;
struct Sound;
struct Voice;

/// Keeps time for every clip that is playing, and lets the loudest of them be heard.
class Mixer final : public Service {
public:
    /// The one exposed parameter, in decibels: 0 at the start of every scene, and silence at -80.
    static constexpr std::string_view masterVolume = "MasterVolume";
    static constexpr float silence = -80.0F;

    Mixer(const Clock& worldClock, AudioOutput output);
    ~Mixer() override;

    /// Both raise a `Fault` for an unknown name.
    void SetParameter(std::string_view name, float decibels);
    float Parameter(std::string_view name) const;

    /// Mixes the next stretch of `AudioOutput::memory`: left and right, at `recordingRate` a second. The
    /// lengths add up: all that was recorded lasts as long as the seconds asked for, to the nearest sample.
    std::vector<Vec2> Record(float seconds);
    static constexpr int recordingRate = 44100;

private:
    friend class AudioListener;
    friend class AudioSource;

    struct Playback {
        Ref<AudioSource> source;
        std::shared_ptr<const Sound> sound;
        bool once;
        long long id;
        double seconds = 0;

        bool Loops() const;
    };

    void Start(AudioSource& source, std::shared_ptr<const Sound> sound, bool once);
    void Stop(AudioSource& source);
    void CutOff(Playback& playback);
    Voice AsHeard(const Playback& playback) const;

    void OnFrameBegin() override;
    void OnFrameEnd() override;
    void OnSceneChange() override;
    void OnBackground() override;

    const Clock& clock;
    std::unique_ptr<Speakers> speakers;  ///< None without an output.
    std::vector<Playback> playbacks;     ///< Oldest first. One without a source is over.
    std::vector<const AudioListener*> listeners;
    long long started = 0;
    float masterDecibels = 0;
    double recordedSeconds = 0;
    long long recordedFrames = 0;
};

}  // namespace engine
