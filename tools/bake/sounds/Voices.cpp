#include "bake/sounds/Voices.h"

#include <flite/flite.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>

#include "engine/audio/Sound.h"

// NOLINTNEXTLINE(readability-identifier-naming): the voice's library names it so, and declares it nowhere.
extern "C" cst_voice* register_cmu_us_rms(const char* folder);

namespace bake::sounds {
namespace {

constexpr float fullScale = std::numeric_limits<std::int16_t>::max();

Recording FromSound(const std::vector<std::int16_t>& samples, int rate) {
    Recording recording{Samples(samples.begin(), samples.end()), static_cast<float>(rate)};
    Scale(recording.samples, 1 / fullScale);
    return recording;
}

/// A man's voice, statistically modelled on his recordings: of the men's voices that the library has, the one
/// best understood through the mask and the radio (docs/sounds.md). It times its own phones, which keeps the
/// consonants whole. The library keeps shared state, so the lines that are baked side by side take turns.
Recording SpeakEnglish(const std::string& text, float speed) {
    static std::mutex turn;
    const std::scoped_lock lock(turn);
    static cst_voice* const voice = [] {
        flite_init();
        return register_cmu_us_rms(nullptr);
    }();
    feat_set_float(voice->features, "duration_stretch", 1 / speed);
    // Its breath is noise from the C library's generator: the same seed gives the same line.
    std::srand(1);
    cst_wave* wave = flite_text_to_wave(text.c_str(), voice);
    if (!wave || wave->num_channels != 1) throw Fault("the English voice did not speak \"{}\"", text);
    const std::vector<std::int16_t> samples(wave->samples, wave->samples + wave->num_samples);
    const int rate = wave->sample_rate;
    delete_wave(wave);
    return FromSound(samples, rate);
}

/// Runs a program without a shell; returns the errno of starting it, or -1 if it failed.
int Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (const int error =
            posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ)) {
        return error;
    }
    int status = 0;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

/// A man's voice, joined from units of his recordings. The text travels in a file of a private folder, so
/// that nothing in it can be taken for an option or a command.
Recording SpeakRussian(const std::string& text) {
    const TemporaryFolder folder;
    const Path words = folder.Location() / "line.txt";
    const Path wave = folder.Location() / "line.wav";
    WriteFile(words, text);
    const int result = Run({"text2wave", "-eval", "(voice_msu_ru_nsh_clunits)", "-o", wave, words});
    if (result == ENOENT) throw Fault("text2wave is missing; install the packages festival and festvox-ru");
    // Without its voice, text2wave reports success and writes no file; stuck on a letter, an empty one.
    const std::optional<std::string> bytes = ReadFile(wave);
    if (result != 0 || !bytes) throw Fault("text2wave did not speak \"{}\"; is festvox-ru installed?", text);
    if (bytes->empty()) throw Fault("the Russian voice cannot read some letter or sign of \"{}\"", text);
    const Sound sound = Sound::Decode(*bytes, "what text2wave wrote");
    if (sound.channels != 1) throw Fault("text2wave did not speak in mono");
    return FromSound(sound.samples, sound.rate);
}

}  // namespace

Recording Speak(Language language, const std::string& text, float speed) {
    return language == Language::english ? SpeakEnglish(text, speed) : SpeakRussian(text);
}

}  // namespace bake::sounds
