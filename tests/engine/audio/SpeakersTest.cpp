#include <gmock/gmock.h>
#include <unistd.h>

#include <cmath>
#include <iostream>
#include <numbers>

#include "engine/audio/Mixer.h"
#include "engine/audio/Speakers.h"
#include "engine/base/Files.h"

namespace engine {
namespace {

/// Prints a checksum of what a tone at half the recording's rate sounds like through the loopback device,
/// with these settings for OpenAL, and ends the process.
[[noreturn]] void RecordUnder(std::string_view settings) {
    const Path file = Path(testing::TempDir()) / fmt::format("alsoft-{}.conf", getpid());
    WriteFile(file, settings);
    setenv("ALSOFT_CONF", file.c_str(), 1);
    Sound tone{.rate = Mixer::recordingRate / 2};
    for (int i = 0; i < tone.rate / 10; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 3000 * i / tone.rate);
        tone.samples.push_back(static_cast<std::int16_t>(8000 * wave));
    }
    const std::unique_ptr<Speakers> speakers = Speakers::Open(AudioOutput::memory, Mixer::recordingRate);
    std::vector<Voice> voices{{.id = 1, .sound = std::make_shared<const Sound>(tone), .gain = 1}};
    speakers->Play(voices);
    const std::vector<Vec2> heard = speakers->Render(Mixer::recordingRate / 20);
    std::filesystem::remove(file);
    const std::string_view bytes(reinterpret_cast<const char*>(heard.data()), std::span(heard).size_bytes());
    std::cerr << std::hash<std::string_view>()(bytes) << '\n';
    std::_Exit(0);
}

// The library reads its settings once, as it starts, so each recording is made in a process of its own.
TEST(Speakers, RecordTheSameWhateverTheUsersSettings) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::string plain;
    const auto keep = [&](const std::string& printed) {
        plain = printed;
        return !printed.empty();
    };
    EXPECT_EXIT(RecordUnder(""), testing::ExitedWithCode(0), testing::Truly(keep));
    EXPECT_EXIT(RecordUnder("[general]\nresampler = point\n"), testing::ExitedWithCode(0),
                testing::Eq(plain));
}

}  // namespace
}  // namespace engine
