/*
 * Plays the mixer's voices on a fixed set of OpenAL sources, to a sound card or into memory. Each
 * `Play` sorts the voices, lets the loudest keep or take a channel and silences the rest; `Begin`
 * finds a channel for a newcomer and `Adjust` passes on how it should sound. `Stop` only starts a
 * fade, which later calls of `Play` count down. Clips are uploaded once and kept under weak
 * pointers, so a buffer does not keep its sound loaded.
 */
#include "engine/audio/Speakers.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

/// Metres. Anything nearer spreads round the listener, and so does not jump from ear to ear.
constexpr float sourceRadius = 0.5F;

/// OpenAL glides to a new gain over its next block, of 25 ms at most. This outlasts two at 120 frames a
/// second.
constexpr int fadeFrames = 8;

/// Standard error is shut meanwhile: without a card the drivers print a page that says what our one line
/// does.
ALCdevice* OpenSoundCard() {
    const int original = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    // Redirects only if both descriptors are there; otherwise the card is opened with standard
    // error as it was.
    const bool shut = original >= 0 && nowhere >= 0 && dup2(nowhere, STDERR_FILENO) >= 0;
    ALCdevice* card = alcOpenDevice(nullptr);
    if (shut) dup2(original, STDERR_FILENO);
    for (const int descriptor : {original, nowhere}) {
        if (descriptor >= 0) close(descriptor);
    }
    return card;
}

bool IsIn(ALuint source, ALint wanted) {
    ALint state = 0;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == wanted;
}

/// For recordings: the library's own default, where a user's settings may choose another. Their stereo
/// encoding, volume adjustment and limiter still reach a recording: no attribute of the device holds them
/// off.
ALint LinearResampler() {
    const ALint count = alGetInteger(AL_NUM_RESAMPLERS_SOFT);
    for (ALint resampler = 0; resampler < count; ++resampler) {
        if (std::string_view(alGetStringiSOFT(AL_RESAMPLER_NAME_SOFT, resampler)) == "Linear")
            return resampler;
    }
    return alGetInteger(AL_DEFAULT_RESAMPLER_SOFT);
}

// OpenAL refuses to change the buffer of a source that is playing or paused, so the stop comes
// first.
void Empty(ALuint source) {
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
}

}  // namespace

struct Speakers::Device {
    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> handle{nullptr, &alcCloseDevice};
    // Declared after `handle`, and so destroyed before the device that it belongs to.
    std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, &alcDestroyContext};
    bool inMemory = false;
};

std::unique_ptr<Speakers> Speakers::Open(AudioOutput output, int memoryRate) {
    if (output == AudioOutput::none) return nullptr;
    auto opened = std::make_unique<Device>();
    opened->inMemory = output == AudioOutput::memory;
    opened->handle.reset(opened->inMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSoundCard());
    // Pairs of attribute and value, ended by 0. Two floats a frame are what `Render` lays into
    // each `Vec2`.
    const auto memoryFormat =
        std::to_array<ALCint>({ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT, ALC_FREQUENCY, memoryRate, 0});
    if (opened->handle) {
        opened->context.reset(
            alcCreateContext(opened->handle.get(), opened->inMemory ? memoryFormat.data() : nullptr));
    }
    if (opened->context) return std::make_unique<Speakers>(std::move(opened));
    Log("no sound device could be opened; the game will be silent");
    return nullptr;
}

Speakers::Speakers(std::unique_ptr<Device> opened) : device(std::move(opened)) {
    // The `al` calls act on the current context, so this must come before them.
    alcMakeContextCurrent(device->context.get());
    // The mixer has already worked distance into the gain, so OpenAL must not apply its own.
    alDistanceModel(AL_NONE);
    alGenFilters(1, &lowPass);
    alFilteri(lowPass, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    const ALint resampler = device->inMemory ? LinearResampler() : -1;
    for (Channel& channel : channels) {
        alGenSources(1, &channel.source);
        alSourcef(channel.source, AL_SOURCE_RADIUS, sourceRadius);
        if (resampler >= 0) alSourcei(channel.source, AL_SOURCE_RESAMPLER_SOFT, resampler);
    }
}

// Sources go before buffers, since a buffer cannot be deleted while a source holds it. The context
// is let go of last: the deletions need it, but it must not be current when `device` destroys it.
Speakers::~Speakers() {
    for (const Channel& channel : channels) alDeleteSources(1, &channel.source);
    for (const auto& [sound, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alDeleteFilters(1, &lowPass);
    alcMakeContextCurrent(nullptr);
}

void Speakers::Play(std::span<Voice> voices) {
    if (paused) Resume();
    // Stable, so that voices of equal gain keep the order they came in and do not trade channels
    // from frame to frame.
    std::ranges::stable_sort(voices, std::greater(), &Voice::gain);
    const auto audible = std::ranges::count_if(voices, [](const Voice& voice) { return voice.gain > 0; });
    // The sort has put the audible voices in front. Of 40 voices with 35 audible, 32 are heard and
    // the other 8 are stopped.
    const std::span heard = voices.first(std::min(static_cast<std::size_t>(audible), channelCount));

    for (const Voice& voice : voices.subspan(heard.size())) Stop(voice.id);
    for (Channel& channel : channels) {
        const auto voice = std::ranges::find(heard, channel.voice, &Voice::id);
        channel.wanted = voice != heard.end();
        if (channel.wanted) Adjust(channel, *voice);
        // A channel stopped with a count of 8 stays silent for seven calls and is emptied in the
        // eighth.
        if (channel.fadingFrames == 1) Empty(channel.source);
        channel.fadingFrames = std::max(channel.fadingFrames - 1, 0);
    }
    // Waits until `wanted` is settled for all channels, as `Begin` takes its channel from the
    // unwanted ones.
    for (const Voice& voice : heard) {
        if (!ChannelOf(voice.id)) Begin(voice);
    }
}

void Speakers::Begin(const Voice& voice) {
    auto channel = std::ranges::find_if(
        channels, [](const Channel& each) { return !each.wanted && !IsIn(each.source, AL_PLAYING); });
    // With none idle, this cuts short a fade or the tail of an unlisted voice. It finds one,
    // because at most 32 voices are heard and this one has no channel yet, so at most 31 are
    // wanted.
    if (channel == channels.end()) channel = std::ranges::find(channels, false, &Channel::wanted);
    channel->voice = voice.id;
    channel->wanted = true;
    channel->fadingFrames = 0;
    Empty(channel->source);
    alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.sound)));
    alSourcef(channel->source, AL_SEC_OFFSET, static_cast<float>(voice.seconds));
    Adjust(*channel, voice);
    // Started only once offset, gain and place are set, so that the first block already sounds
    // right.
    alSourcePlay(channel->source);
}

void Speakers::Adjust(const Channel& channel, const Voice& voice) const {
    const ALuint source = channel.source;
    // Must be set before it is attached below: the source copies the filter as it is at that
    // moment, which lets all channels share one.
    alFilterf(lowPass, AL_LOWPASS_GAINHF, voice.treble);
    alSourcei(source, AL_DIRECT_FILTER, voice.treble < 1 ? static_cast<ALint>(lowPass) : AL_FILTER_NULL);
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop ? AL_TRUE : AL_FALSE);
    // OpenAL is right-handed: its listener faces down -z.
    alSource3f(source, AL_POSITION, voice.place.x, voice.place.y, -voice.place.z);
}

void Speakers::Stop(long long voice) {
    Channel* channel = ChannelOf(voice);
    if (!channel) return;
    // The source plays on while its gain glides to 0; stopping it here could click.
    alSourcef(channel->source, AL_GAIN, 0);
    // Forgotten at once, so that stopping the same voice again in the next frame does not restart
    // the fade.
    channel->voice = 0;
    channel->fadingFrames = fadeFrames;
}

void Speakers::Pause() {
    paused = true;
    for (const Channel& channel : channels) alSourcePause(channel.source);
}

void Speakers::Resume() {
    paused = false;
    for (const Channel& channel : channels) {
        // Playing a stopped source would start its clip again from the beginning.
        if (IsIn(channel.source, AL_PAUSED)) alSourcePlay(channel.source);
    }
}

void Speakers::DropUnusedSounds() {
    // A buffer cannot be deleted while a channel holds it, so one that is fading stays until the next time.
    for (const Channel& channel : channels) {
        if (channel.fadingFrames > 0) continue;
        if (!channel.wanted || IsIn(channel.source, AL_STOPPED)) Empty(channel.source);
    }
    // Deleting fails while a source holds the buffer and leaves it whole. The entry therefore goes
    // only when the buffer is really gone, and is otherwise tried again at the next call.
    std::erase_if(buffers, [](const auto& entry) {
        if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
        return alIsBuffer(entry.second) == AL_FALSE;
    });
}

std::vector<Vec2> Speakers::Render(int frames) {
    if (!device->inMemory) throw Fault("a sound card cannot be recorded");
    std::vector<Vec2> mixed(static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(device->handle.get(), mixed.data(), frames);
    return mixed;
}

Speakers::Channel* Speakers::ChannelOf(long long voice) {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    return found == channels.end() ? nullptr : &*found;
}

unsigned Speakers::BufferOf(const std::shared_ptr<const Sound>& sound) {
    // A new sound gets an entry of 0, which OpenAL never uses as a buffer's name, so 0 means not
    // uploaded yet. Keys compare by owner, so an expired one keeps its place in the map and is not
    // mistaken for a new sound.
    ALuint& buffer = buffers[sound];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    alBufferData(buffer, sound->channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, sound->samples.data(),
                 static_cast<ALsizei>(std::span(sound->samples).size_bytes()), sound->rate);
    return buffer;
}

}  // namespace engine
