/*
 * Synthesises short recipes and measures the result by pitch, loudness, length and likeness, since
 * the samples themselves are not written down anywhere as expected values. Most tests pass the
 * steps of one clip to Hear, which wraps them in a recipe, takes the clip from Make and scales it
 * to floats. Two tests call Retimed directly on made-up recordings, where the right pitch and
 * length are known exactly. Mistakes are checked by the message and line of the failure.
 */
#include <gmock/gmock.h>

#include <complex>

#include "bake/sounds/SoundRecipe.h"
#include "bake/sounds/Track.h"
#include "bake/sounds/Voices.h"
#include "support/Stage.h"

namespace bake::sounds {
namespace {

std::map<std::string, Sound> Make(std::string_view yaml) {
    // The kind goes after the caller's text so that the caller's lines keep their numbers, on
    // which the test of mistakes relies.
    return Synthesise(Node::Parse(fmt::format("{}\nkind: foley", yaml), "Test.yaml"), "Test");
}

Samples Hear(std::string_view steps) {
    const Sound sound = Make(fmt::format("A: {{level: -20, {}}}", steps)).at("Test/A");
    Samples samples(sound.samples.begin(), sound.samples.end());
    Scale(samples, 1.0F / std::numeric_limits<std::int16_t>::max());
    return samples;
}

Samples Between(const Samples& samples, float from, float to) {
    // The stretch must lie within the samples, as subspan does not shorten one that runs past the
    // end.
    const auto part = std::span(samples).subspan(SampleCount(from), SampleCount(to - from));
    return {part.begin(), part.end()};
}

float HzOf(const Samples& samples) {
    // Counts upward crossings of zero, one per period of a plain tone. A strong overtone or a
    // second tone adds crossings of its own, so the sound must be close to a single tone.
    float rises = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        rises += samples[i - 1] < 0 && samples[i] >= 0 ? 1.0F : 0.0F;
    return rises / SecondsOf(samples.size());
}

TEST(SoundRecipe, VariantsDifferFromEachOtherButNotFromRunToRun) {
    const std::string step = "Step: {variants: 2, level: -20, seconds: 0.1~0.2, noise: pink, reverb: 0.2}\n";
    const auto clips = Make(step);
    ASSERT_EQ(clips.size(), 2U);
    EXPECT_NE(clips.at("Test/Step/0").samples, clips.at("Test/Step/1").samples);
    // A clip added ahead of Step must not change it, so its random choices cannot come from one
    // sequence shared by the clips in order.
    const auto withNeighbour = Make("Other: {level: -20, seconds: 0.1, noise: white}\n" + step);
    EXPECT_EQ(clips.at("Test/Step/1").samples, withNeighbour.at("Test/Step/1").samples);
}

TEST(SoundRecipe, PitchesComeOutAsWritten) {
    // Each recipe works out at 440 Hz: the glide from 340 to 540 averages it, 220 at double speed
    // and 880 lowered by 12 semitones reach it, and the filters remove the tones at 50 and 3000
    // that would upset the count. In the last, the noise only sets the ring going.
    for (const char* steps : {
             "seconds: 1, sine: 440",
             "seconds: 1, saw: [340, 540], low: 700",
             "seconds: 1, throat: {hz: 440, breath: 0}, low: 500",
             "seconds: 2, sine: 220, speed: 2",
             "seconds: 1, sine: 880, notes: {every: 1, play: [-12]}",
             "seconds: 1, sine: 440, sine 2: 3000, low: 500",
             "seconds: 1, sine: 440, sine 2: 50, high: 400",
             "seconds: 1, sine: 440, sine 2: 50, sine 3: 3000, band: {hz: 440, q: 5}",
             "seconds: 0.001, noise: white, ring: {hz: [440], seconds: 1}",
         }) {
        EXPECT_NEAR(HzOf(Hear(steps)), 440, 15) << steps;
    }
}

TEST(SoundRecipe, LayersStandAtTheirTimesAndGains) {
    // A gain of -6 dB is a factor of 0.501. The first layer is shaped down to 0.01 and the other
    // is a saw, yet the ratio must be 0.5: gains apply to layers already brought to an equal
    // loudness.
    const Samples mixed = Hear(
        "mix: [{seconds: 0.2, sine: 400, shape: 0.01}, {at: [0.4, 0.8], gain: -6, seconds: 0.2, saw: 400}]");
    const float first = Loudness(Between(mixed, 0, 0.2F));
    EXPECT_EQ(Peak(Between(mixed, 0.21F, 0.39F)), 0);
    EXPECT_NEAR(Loudness(Between(mixed, 0.4F, 0.6F)) / first, 0.5F, 0.01F);
    EXPECT_NEAR(Loudness(Between(mixed, 0.8F, 0.95F)) / first, 0.5F, 0.01F);
}

TEST(SoundRecipe, ALoopHasNoJumpAndNoSwellAtItsSeam) {
    // Less the overlap, these last 1.0025, 1 and 1.005 s, or 100.25, 100 and 100.5 periods of the
    // tone. So the ends meet a quarter period apart, in step and in opposition, and a join that
    // suits only one of them fails.
    for (const char* steps :
         {"seconds: 1.2525, sine: 100, loop: 0.25", "seconds: 1.25, sine: 100, loop: 0.25",
          "seconds: 2.005, sine: 100, shape: [0, 1, 0], wrap: 1"}) {
        const Samples loop = Hear(steps);
        EXPECT_NEAR(loop.back(), loop.front(), 0.005F) << steps;
        EXPECT_NEAR(Loudness(Between(loop, 0.5F, 0.6F)), Loudness(loop), 0.005F) << steps;
    }
}

TEST(SoundRecipe, SpeaksAnyTextInBothLanguagesTheSameEachTime) {
    // The first text looks like an option and shell commands; it must be spoken as plain words.
    for (const char* steps : {"say: '--help; $(false)'", "say: {language: russian, text: Как слышно}"}) {
        const Samples speech = Hear(steps);
        EXPECT_GT(SecondsOf(speech.size()), 0.4F) << steps;
        EXPECT_EQ(speech, Hear(steps)) << steps;
    }
}

/// The normalised autocorrelation at a lag.
double Likeness(const Samples& samples, std::size_t lag) {
    double both = 0;
    double first = 0;
    double second = 0;
    for (std::size_t i = 0; i + lag < samples.size(); ++i) {
        both += samples[i] * samples[i + lag];
        first += Square(samples[i]);
        second += Square(samples[i + lag]);
    }
    // Dividing by the energy of both stretches makes an exact repeat 1 whatever the loudness or
    // the overlap. Silence would give 0 / 0.
    return both / std::sqrt(first * second);
}

/// The strongest frequency from `low` to `high`, to 10 Hz.
float LoudestHz(const Samples& samples, float low, float high) {
    float loudest = low;
    double most = 0;
    for (float hz = low; hz <= high; hz += 10) {
        std::complex<double> sum;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            // One term of a Fourier sum: parts of the sound at this frequency add up, and the
            // others turn round and cancel.
            sum += double{samples[i]} * std::polar(1.0, double{fullTurn * hz * SecondsOf(i)});
        }
        if (std::abs(sum) > most) {
            most = std::abs(sum);
            loudest = hz;
        }
    }
    return loudest;
}

TEST(SoundRecipe, QuickenedSpeechKeepsItsPitch) {
    constexpr float voiceRate = 16000;
    constexpr float seconds = 1.5F;
    Recording tone{.rate = voiceRate};
    for (int i = 0; i < static_cast<int>(seconds * voiceRate); ++i) {
        tone.samples.push_back(0.5F * std::sin(fullTurn * 200 * static_cast<float>(i) / voiceRate));
    }
    for (const float speed : {1.0F, 1.3F, 0.7F}) {
        const Samples heard = Retimed(tone, 0, speed);
        EXPECT_NEAR(SecondsOf(heard.size()), seconds / speed, 0.01F) << speed;
        const Samples middle = Between(heard, 0.1F, SecondsOf(heard.size()) - 0.1F);
        EXPECT_NEAR(HzOf(middle), 200, 3) << speed;
        // Frames laid out of step would cancel each other somewhere.
        for (float from = 0; from + 0.05F < SecondsOf(middle.size()); from += 0.01F) {
            // A sine of amplitude 0.5 has a root mean square of 0.354, and each window of 0.05 s
            // holds 10 periods of 200 Hz, so a steady tone measures the same in all of them.
            EXPECT_NEAR(Loudness(Between(middle, from, from + 0.05F)), 0.5F / std::numbers::sqrt2_v<float>,
                        0.02F)
                << speed << " at " << from;
        }
    }
}

TEST(SoundRecipe, RaisedSpeechKeepsItsFormantsAndItsLength) {
    constexpr float seconds = 1.5F;
    const Recording voice{Hear("seconds: 1.5, throat: {hz: 100, rough: 0, breath: 0}, band: {hz: 700, q: 5}"),
                          sampleRate};
    for (const auto [semitones, speed] :
         std::to_array<std::array<float, 2>>({{12, 1}, {3, 1}, {-5, 1}, {3, 1.3F}})) {
        const Samples heard = Retimed(voice, semitones, speed);
        EXPECT_NEAR(SecondsOf(heard.size()), seconds / speed, 0.01F) << semitones << " " << speed;
        const Samples middle = Between(heard, 0.2F, SecondsOf(heard.size()) - 0.2F);
        const float period = sampleRate / (100 * std::exp2(semitones / 12));
        // The search spans 0.7 to 1.4 periods, which leaves out lag 0, where the likeness is 1 for
        // any sound, and the repeat at two periods.
        auto best = static_cast<std::size_t>(0.7F * period);
        for (std::size_t lag = best; lag < static_cast<std::size_t>(1.4F * period); ++lag) {
            if (Likeness(middle, lag) > Likeness(middle, best)) best = lag;
        }
        EXPECT_NEAR(static_cast<float>(best), period, 0.03F * period) << semitones << " " << speed;
        EXPECT_GT(Likeness(middle, best), 0.8) << semitones << " " << speed;
        // Had the formant moved with the pitch, it would lie near 1400, 832 or 524 Hz, each out of
        // reach. The tolerance is needed because only harmonics sound: at 200 Hz the nearest are
        // 600 and 800. Starting at 300 leaves out the fundamental.
        EXPECT_NEAR(LoudestHz(middle, 300, 3000), 700, 120) << semitones << " " << speed;
    }
}

TEST(SoundRecipe, SpeechTakesItsPitchAndSpeedFromTheRecipe) {
    for (const char* line :
         {"language: english, text: Can you hear me", "language: russian, text: Как слышно"}) {
        const auto lengthOf = [&](std::string_view knobs) {
            return SecondsOf(Hear(fmt::format("say: {{{}, {}}}", line, knobs)).size());
        };
        const float plain = lengthOf("pitch: 0");
        EXPECT_NEAR(lengthOf("speed: 1.25") / plain, 0.8F, 0.03F) << line;
        EXPECT_NEAR(lengthOf("pitch: 3") / plain, 1, 0.03F) << line;
    }
}

TEST(SoundRecipe, AMissingVoiceIsNamed) {
    // A folder of programs where text2wave, as it does without its voice, reports success and writes nothing.
    const TemporaryFolder voiceless;
    WriteFile(voiceless.Location() / "text2wave", "#!/bin/sh\nexit 0\n");
    std::filesystem::permissions(voiceless.Location() / "text2wave", std::filesystem::perms::owner_all);
    // Copied into a string, because setenv may invalidate what getenv returned.
    const std::string path = std::getenv("PATH");
    for (const auto& [folders, message] : std::to_array<std::pair<std::string, std::string_view>>({
             {"", "install the packages festival and festvox-ru"},
             {voiceless.Location().string() + ":" + path, "is festvox-ru installed?"},
         })) {
        setenv("PATH", folders.c_str(), 1);
        const std::string failure = FailureOf([] { Hear("say: {language: russian, text: Приём}"); });
        // Restored before the check, so that neither the next round nor later tests in this
        // process run with the changed PATH.
        setenv("PATH", path.c_str(), 1);
        EXPECT_THAT(failure, ::testing::HasSubstr(message)) << folders;
    }
}

TEST(SoundRecipe, MistakesAreReportedWithTheirLine) {
    const std::pair<const char*, const char*> cases[]{
        {"level: -1, seconds: 1, sine: 440", "clips by 2.6 dB"},
        {"level: -20, seconds: 1", "is silent"},
        {"level: -20, mix: [{seconds: 1, sine: 440, shape: 0}]", "layer is silent"},
        {"level: -20, seconds: 1, sine: 440, within: 0.5", "must end within"},
        {"level: -20, sine: 440", "give 'seconds' before"},
        {"level: -20, seconds: 1, nosie: pink", "noise"},
        {"level: -20, seconds: 1~x", "a range such as"},
        {"level: -20, seconds: -1", "a time must be"},
        {"level: -20, seconds: 1, noise: pink, low: 30000", "a frequency must be"},
        {"level: -20, seconds: 1, noise: pink, speed: 0", "a speed must be"},
        {"level: -20, seconds: 1, noise: pink, loop: 0.2, low: 300", "close the loop last"},
        {"seconds: 1, sine: 440", "level"},
        {"level: -20, say: {text: Respond, speed: 3}", "'speed' must be"},
        {"level: -20, say: {language: russian, text: '$(false) Приём'}", "cannot read some letter"},
    };
    for (const auto& [recipe, message] : cases) {
        const std::string yaml = fmt::format("parts: []\nA: {{{}}}", recipe);
        EXPECT_THAT(FailureOf([&] { Make(yaml); }),
                    ::testing::AllOf(::testing::StartsWith("Test.yaml:2:"), ::testing::HasSubstr(message)));
    }
}

}  // namespace
}  // namespace bake::sounds
