/*
 * Bakes one-clip recipes through SynthesiseForTheMix and checks what the mix demands of them: the
 * asked loudness, a level within the range of the sound's kind, and quiet edges. Bake gives the
 * finished 16-bit sound, and Measure turns it back to floats for the loudness meter, so the checks
 * cover the samples as stored. Refusals are checked by their text and by the line of the recipe
 * that they name.
 */
#include <gmock/gmock.h>

#include "bake/sounds/SoundRecipe.h"
#include "loudness/Loudness.h"
#include "support/Stage.h"

namespace bake::sounds {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr float fullScale = std::numeric_limits<std::int16_t>::max();

Sound Bake(std::string_view yaml) {
    const auto clips = SynthesiseForTheMix(Node::Parse(yaml, "Test.yaml"), "Test");
    EXPECT_EQ(clips.size(), 1U);
    return clips.begin()->second;
}

loudness::Levels Measure(const Sound& sound) {
    std::vector<float> samples;
    samples.reserve(sound.samples.size());
    for (const std::int16_t sample : sound.samples) samples.push_back(static_cast<float>(sample) / fullScale);
    return loudness::Measure(samples, sound.channels, sound.rate);
}

// A short bang, a bass tone and a sustained sound baked at the same level are equally loud to a listener:
// music and ambience by the whole, the rest by their loudest 400 ms.
TEST(Mix, ALevelIsTheLoudnessThatAListenerHears) {
    struct Case {
        const char* yaml;
        double level;
        bool sustained;
    };
    // The first sound lasts 0.05 s, far less than the 400 ms window. The music dips to 0.2 in its
    // middle, so its loudest 400 ms lie above its whole, and levelling it by the wrong measure
    // would show.
    for (const Case c : {
             Case{"kind: foley\nA: {level: -30, seconds: 0.05, noise: pink, strike: 0.001}", -30, false},
             Case{"kind: foley\nA: {level: -30, seconds: 1.5, sine: 90, sine 2: 1800, shape: [0, 1, 1, 0]}",
                  -30, false},
             Case{"A: {kind: music, level: -27, stereo: true, seconds: 6, noise: pink, shape: [1, 0.2, 1], "
                  "loop: 1}",
                  -27, true},
         }) {
        const loudness::Levels levels = Measure(Bake(c.yaml));
        EXPECT_NEAR(c.sustained ? levels.integrated : levels.loudest400ms, c.level, 0.1) << c.yaml;
    }
}

// Each failure names the file, the recipe's line and its clip; the same sound mended bakes.
TEST(Mix, TheBakeRefusesASoundOutOfItsPlaceInTheMix) {
    struct Case {
        const char* yaml;
        const char* message;
        const char* mended;
    };
    const Case cases[]{
        {"kind: shot\nPistol: {level: -20, seconds: 0.4, saw: 300, shape: [1, 1, 0]}",
         "\"Test/Pistol\": it measures -20.0 LUFS, and a shot sound must lie from -16 to -12",
         "kind: shot\nPistol: {level: -14, seconds: 0.4, saw: 300, shape: [1, 1, 0]}"},
        {"kind: foley\nStep: {kind: walk, level: -25, seconds: 0.2, noise: pink, strike: 0.002}",
         "\"Test/Step\": it measures -25.0 LUFS, and a walk sound must lie from -31 to -29",
         "kind: foley\nStep: {kind: walk, level: -30, seconds: 0.2, noise: pink, strike: 0.002}"},
        {"kind: foley\nThud: {level: -25, seconds: 0.4, sine: [90, 50], strike: 0.003}",
         "\"Test/Thud\": it loses",
         "kind: foley\nThud: {level: -25, mix: [{seconds: 0.4, sine: [90, 50], strike: 0.003},"
         " {gain: -6, seconds: 0.01, noise: white, strike: 0.0005}]}"},
        {"kind: foley\nHiss: {level: -25, seconds: 0.5, noise: pink}", "\"Test/Hiss\": it is cut off",
         "kind: foley\nHiss: {level: -25, seconds: 0.5, noise: pink, shape: [1, 1, 0]}"},
        {"kind: foley\nHum: {level: -25, seconds: 1, saw: 55}", "\"Test/Hum\": it is cut off",
         "kind: foley\nHum: {level: -25, seconds: 1, saw: 55, loop: 0.2}"},
    };
    for (const Case& c : cases) {
        EXPECT_THAT(FailureOf([&] { Bake(c.yaml); }), AllOf(StartsWith("Test.yaml:2:"), HasSubstr(c.message)))
            << c.yaml;
        EXPECT_EQ(FailureOf([&] { Bake(c.mended); }), "") << c.mended;
    }
}

TEST(Mix, EverySoundHasAKindFromTheTable) {
    EXPECT_THAT(FailureOf([] { Bake("A: {level: -25, seconds: 0.2, noise: pink, strike: 0.01}"); }),
                AllOf(StartsWith("Test.yaml:1:"), HasSubstr("give the sound a 'kind'")));
    EXPECT_THAT(
        FailureOf([] { Bake("kind: gunshot\nA: {level: -25, seconds: 0.2, noise: pink, strike: 0.01}"); }),
        AllOf(StartsWith("Test.yaml:1:"), HasSubstr("unknown kind 'gunshot'")));
}

// A one-shot that begins at its loudest still starts from silence, and a cut end still closes to silence.
TEST(Mix, AOneShotStartsAndEndsInSilence) {
    const Sound sound =
        Bake("kind: foley\nA: {level: -20, seconds: 0.3, noise: white, shape: [1, 1, 1, 0.01]}");
    // The samples in one millisecond of this one-channel sound, for example 48 at 48000 Hz. The
    // length check below keeps the later subspan within the sound.
    const auto frames = static_cast<std::size_t>(sound.rate / 1000);
    ASSERT_GT(sound.samples.size(), frames * 4);
    const auto loudness = [](std::int16_t sample) { return std::abs(sample); };
    const int peak = loudness(*std::ranges::max_element(sound.samples, {}, loudness));
    // Keeps the edge check from passing merely because the whole sound is faint: the peak must
    // exceed 32767 / 20, about 1638, while the edges may reach only 327.
    EXPECT_GT(peak, fullScale / 20);
    for (const std::int16_t edge : {sound.samples.front(), sound.samples.back()})
        EXPECT_LE(std::abs(edge), fullScale / 100);
    // The fade in takes a millisecond, so the attack stays sharp.
    const auto opening = std::span(sound.samples).subspan(frames, frames);
    // Looks at the second millisecond only, when the fade is over: a slower fade would still hold
    // these samples down.
    EXPECT_GT(loudness(*std::ranges::max_element(opening, {}, loudness)), peak / 4);
}

}  // namespace
}  // namespace bake::sounds
