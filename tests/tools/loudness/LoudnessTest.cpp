#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "loudness/Loudness.h"

namespace loudness {
namespace {

constexpr int rate = 48000;

// `seconds` of a sine in every one of `channels`, with silence after it to make `total` seconds.
std::vector<float> Tone(float hz, float amplitude, float seconds, int channels = 1, float total = 0) {
    const auto frames = static_cast<std::size_t>(std::max(seconds, total) * rate);
    std::vector<float> samples(frames * channels, 0.0F);
    for (std::size_t i = 0; i < static_cast<std::size_t>(seconds * rate); ++i) {
        const auto value = static_cast<float>(
            amplitude * std::sin(2 * std::numbers::pi * hz * static_cast<double>(i) / rate));
        for (int c = 0; c < channels; ++c) samples[i * channels + c] = value;
    }
    return samples;
}

double Db(double gain) { return 20 * std::log10(gain); }

// A 1 kHz sine at full scale in one channel reads -3.01 LUFS; a second channel adds 3 dB.
TEST(Loudness, ReadsSteadyTonesAsTheMeasureDefinesThem) {
    struct Case {
        float amplitude;
        int channels;
        double lufs;
    };
    for (const Case c :
         {Case{1.0F, 1, -3.01}, Case{0.1F, 1, -23.01}, Case{0.1F, 2, -20.0}, Case{0.01F, 1, -43.01}}) {
        const Levels levels = Measure(Tone(1000, c.amplitude, 5, c.channels), c.channels, rate);
        EXPECT_NEAR(levels.integrated, c.lufs, 0.1) << c.amplitude << " in " << c.channels;
        EXPECT_NEAR(levels.loudest400ms, c.lufs, 0.1) << c.amplitude << " in " << c.channels;
    }
}

// K-weighting hears little of deep bass and more of the presence band than of the middle.
TEST(Loudness, WeighsPitchesAsAListenerHearsThem) {
    const double middle = Measure(Tone(1000, 0.1F, 3), 1, rate).integrated;
    EXPECT_LT(Measure(Tone(20, 0.1F, 3), 1, rate).integrated, middle - 10);
    EXPECT_GT(Measure(Tone(4000, 0.1F, 3), 1, rate).integrated, middle + 3);
}

// A bang shorter than the window is read as if padded with silence, wherever it falls in the sound.
TEST(Loudness, ReadsAShortBangOverFourHundredMilliseconds) {
    const double inWindow = -3.01 + Db(0.5) + 10 * std::log10(0.1 / 0.4);
    const auto bang = Tone(1000, 0.5F, 0.1F);
    for (const float at : {0.0F, 0.95F, 1.9F}) {
        std::vector<float> sound(rate * 2, 0.0F);
        std::copy(bang.begin(), bang.end(), sound.begin() + static_cast<std::ptrdiff_t>(at * rate));
        EXPECT_NEAR(Measure(sound, 1, rate).loudest400ms, inWindow, 0.15) << "at " << at;
    }
}

// Quiet passages well under the rest are gated out of the integrated figure, and silence reads as the floor.
TEST(Loudness, GatesOutQuietPassagesAndSilence) {
    auto speech = Tone(1000, 0.1F, 10, 1, 20);
    const auto quiet = Tone(1000, 0.001F, 10);
    std::copy(quiet.begin(), quiet.end(), speech.begin() + rate * 10);
    EXPECT_NEAR(Measure(speech, 1, rate).integrated, -23.01, 0.1);
    const Levels silent = Measure(std::vector<float>(rate, 0.0F), 1, rate);
    EXPECT_EQ(silent.integrated, -70);
    EXPECT_EQ(silent.loudest400ms, -70);
}

TEST(Loudness, RefusesSamplesThatDoNotFitTheirChannels) {
    const std::vector<float> odd(3, 0.0F);
    EXPECT_THROW(Measure(odd, 2, rate), std::invalid_argument);
    EXPECT_THROW(Measure(odd, 0, rate), std::invalid_argument);
}

}  // namespace
}  // namespace loudness
