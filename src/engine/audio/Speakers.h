#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/AudioModule.h"
#include "engine/audio/Sound.h"

namespace engine {

/// A playing clip as it should be heard at this moment.
struct Voice {
    long long id = 0;  ///< The same from its start to its end, and never 0.
    std::shared_ptr<const Sound> sound;
    double seconds = 0;  ///< How far into the clip it is.
    bool loop = false;
    float pitch = 1;
    float gain = 0;
    float treble = 1;  ///< The gain of a low-pass filter at 5 kHz.
    Vec3 place{0};     ///< As seen from the listener; only its direction counts. Zero for a flat sound.
};

/// The OpenAL device, with a fixed number of channels. Only one may be open at a time.
class Speakers {
public:
    static constexpr std::size_t channelCount = 32;

    /// None for `AudioOutput::none`, or if the device does not open, which is logged.
    static std::unique_ptr<Speakers> Open(AudioOutput output, int memoryRate);

    struct Device;
    explicit Speakers(std::unique_ptr<Device> opened);
    Speakers(const Speakers&) = delete;
    Speakers& operator=(const Speakers&) = delete;
    ~Speakers();

    /// Gives the channels to the loudest voices, which it sorts. One that gets a channel late joins in
    /// where it has got to. A voice that is no longer listed plays to its end, unless its channel is needed.
    void Play(std::span<Voice> voices);
    /// Fades it out within one block of mixing.
    void Stop(long long voice);
    /// Until the next `Play`.
    void Pause();

    /// Clips are copied to the device when first heard; this frees the copies of those since unloaded.
    void DropUnusedSounds();

    /// For `AudioOutput::memory`.
    std::vector<Vec2> Render(int frames);

private:
    struct Channel {
        unsigned source = 0;
        long long voice = 0;
        bool wanted = false;   ///< Its voice is among the loudest.
        int fadingFrames = 0;  ///< Until a stopped voice is taken off it.
    };

    Channel* ChannelOf(long long voice);
    void Begin(const Voice& voice);
    void Adjust(const Channel& channel, const Voice& voice) const;
    void Resume();
    unsigned BufferOf(const std::shared_ptr<const Sound>& sound);

    std::unique_ptr<Device> device;
    std::array<Channel, channelCount> channels;
    std::map<std::weak_ptr<const Sound>, unsigned, std::owner_less<>> buffers;
    unsigned lowPass = 0;  ///< A channel takes a copy of its settings.
    bool paused = false;
};

}  // namespace engine
