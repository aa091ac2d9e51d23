#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "bake/sounds/Steps.h"
#include "engine/audio/Sound.h"
#include "engine/base/Files.h"

namespace bake::sounds {
namespace {

/// Fills the opening cutscene's 8.5 seconds with its line, in both languages.
constexpr int wordsPerMinute = 190;

enum class Language : std::uint8_t { english, russian };
constexpr auto voices = std::to_array<const char*>({"en-us+m3", "ru+m3"});

struct Line {
    Language language = Language::english;
    std::string text;
    int pitch = 38;  ///< 0..99

    static void Describe(Type<Line>& type) { type.FIELD(language).FIELD(text).FIELD(pitch); }
};

bool Run(std::vector<std::string> command) {
    std::vector<char*> arguments;
    arguments.reserve(command.size() + 1);
    for (std::string& argument : command) arguments.push_back(argument.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    int status = 0;
    return posix_spawnp(&child, arguments.front(), nullptr, nullptr, arguments.data(), environ) == 0 &&
           waitpid(child, &status, 0) == child && status == 0;
}

/// The text travels in a file, so that nothing in it can be taken for an option or a command.
Sound Speak(const Line& line) {
    const TemporaryFolder folder;
    const Path text = folder.Location() / "line.txt";
    const Path wave = folder.Location() / "line.wav";
    WriteFile(text, line.text);
    if (!Run({"espeak-ng", "-v", voices[static_cast<std::size_t>(line.language)], "-s",
              std::to_string(wordsPerMinute), "-p", std::to_string(line.pitch), "-z", "-f", text, "-w",
              wave})) {
        throw Fault("espeak-ng failed; is it installed?");
    }
    return Sound::Decode(ReadFile(wave).value_or(""), "what espeak-ng wrote");
}

}  // namespace

void AddSpeech(Track& track, const Node& node) {
    const Sound speech = Speak(ReadSettings(node, &Line::text));
    if (speech.channels != 1 || speech.rate != static_cast<int>(sampleRate)) {
        throw Fault("espeak-ng did not speak in mono at {} Hz", sampleRate);
    }
    const Samples samples(speech.samples.begin(), speech.samples.end());
    AddAt(track.samples, 0, samples, 1.0F / std::numeric_limits<std::int16_t>::max());
}

}  // namespace bake::sounds
