/*
 * Plays a generated tone through the real mixer and measures what comes out. AudioStage adds audio
 * to the world and writes the tone as a file. Hearing renders to memory: Record runs a frame and
 * then takes the same length of sound, and Listen reduces that to a peak for each ear. AnyOutput
 * repeats its test with no output at all, and the remaining tests cover a missing sound card,
 * lists of sounds and damaged files.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/Stage.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

/// Half a second of 200 Hz: a whole number of waves.
Sound Tone() {
    Sound tone;
    for (int i = 0; i < tone.rate / 2; ++i) {
        const double wave = std::sin(2 * std::numbers::pi * 200 * i / tone.rate);
        tone.samples.push_back(static_cast<std::int16_t>(8000 * wave));
    }
    return tone;
}

class AudioStage : public Stage {
protected:
    explicit AudioStage(AudioOutput output) {
        AddAudio(world, output);
        Write("sounds/Tone.wav", Tone().Encode());
        frameSeconds = 0.02F;
    }

    /// `source` is the fields of the source on "Horn", which stands with the ears at the origin.
    AudioSource& LoadHorn(std::string_view source) {
        // Doubled braces come out as single ones, so only the last pair is filled in, with the
        // caller's fields.
        LoadScene(fmt::format(
            "[{{name: Ears, AudioListener: {{}}}}, {{name: Horn, AudioSource: {{clip: Tone, {}}}}}]",
            source));
        return Get<AudioSource>("Horn");
    }
};

class Hearing : public AudioStage {
protected:
    Hearing() : AudioStage(AudioOutput::memory) {}

    std::vector<Vec2> Record(float seconds) {
        std::vector<Vec2> all;
        // Rounds, because a quotient of floats may fall just short of a whole number and would
        // lose a frame if cut.
        for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
            RunFrames();
            std::ranges::copy(mixer.Record(frameSeconds), std::back_inserter(all));
        }
        return all;
    }

    /// The peak in each ear, once changes have settled.
    Vec2 Listen() {
        // The first 0.04 s is thrown away while gains settle. The next 0.04 s holds 8 waves of the
        // tone, enough to meet its peak. The result has the left ear in x and the right in y.
        Record(0.04F);
        Vec2 peak{0};
        for (const Vec2 sample : Record(0.04F)) peak = glm::max(peak, glm::abs(sample));
        return peak;
    }

    // The tone peaks at 8000 of 32768, about 0.24, so at full volume it lies well above this.
    static constexpr float audible = 0.05F;
    // Members are set up after the base class, whose constructor has added the audio by then.
    Mixer& mixer = world.Use<Mixer>();
};

TEST_F(Hearing, ASourceIsHeardOnItsSideAsTheListenerTurns) {
    LoadHorn("loop: true, playOnEnable: true, positional: true").Object().SetPosition({2, 0, 0});
    const Vec2 onTheRight = Listen();
    EXPECT_GT(onTheRight.y, 3 * onTheRight.x);

    // Turned 90 degrees about y, the listener faces +x, where the horn stands, so both ears hear
    // the same. From there +z lies on the left.
    Object("Ears").SetEuler({0, 90, 0});
    const Vec2 ahead = Listen();
    EXPECT_GT(ahead.x, audible);
    EXPECT_NEAR(ahead.x, ahead.y, 0.002F);

    Object("Horn").SetPosition({0, 0, 2});
    const Vec2 onTheLeft = Listen();
    EXPECT_GT(onTheLeft.x, 3 * onTheLeft.y);
}

TEST_F(Hearing, DistanceFadesAPositionalSourceOnly) {
    AudioSource& horn = LoadHorn("loop: true, playOnEnable: true, positional: true, nearDistance: 5");
    const auto at = [&](float distance) {
        horn.Object().SetPosition({0, 0, distance});
        return Listen().x;
    };
    const float near = at(5);
    // Twice the near distance gives half the level: 5 / 10 = 0.5.
    EXPECT_NEAR(at(10) / near, 0.5F, 0.05F);
    // Exactly silent, where 5 / 30 alone would still leave a sixth of the level.
    EXPECT_EQ(at(30), 0);
    EXPECT_NEAR(at(5), near, 0.002F);
    horn.positional = false;
    EXPECT_GT(at(100), audible);
}

TEST_F(Hearing, TheMixerScalesAllButABypassAndIsResetWithTheScene) {
    AudioSource& horn = LoadHorn("loop: true, playOnEnable: true");
    const float full = Listen().x;
    mixer.SetParameter(Mixer::masterVolume, -6);
    horn.SetVolume(0.5F);
    // -6 dB is a factor of about 0.5, and the source's own volume halves that again: 0.5 * 0.5 =
    // 0.25.
    EXPECT_NEAR(Listen().x / full, 0.25F, 0.01F);
    // A volume above 1 counts as 1, as the level under the bypass shows below: it equals `full`,
    // not seven times that.
    horn.SetVolume(7);
    mixer.SetParameter(Mixer::masterVolume, -80);
    EXPECT_EQ(Listen().x, 0);
    horn.bypassMixer = true;
    EXPECT_NEAR(Listen().x, full, 0.002F);
    horn.mute = true;
    EXPECT_EQ(Listen().x, 0);

    LoadHorn("playOnEnable: true");
    // The mixer was at -80 before this load, so the full level shows that the new scene has reset
    // it.
    EXPECT_NEAR(Listen().x, full, 0.002F);
    EXPECT_THROW(mixer.SetParameter("Volume", 0), Fault);
}

TEST_F(Hearing, ALoopHasNoSeamAndEndsWithItsObject) {
    AudioSource& horn = LoadHorn("loop: true, playOnEnable: true");
    const float peak = Listen().x;
    const std::vector<Vec2> heard = Record(1.2F);
    // A hundredth of a second, which is two waves at 200 Hz, so a steady tone repeats after this
    // many samples. The 1.2 s recorded pass the end of the half-second clip twice, and a gap or
    // jump there would break the repetition.
    const std::size_t twoWaves = Mixer::recordingRate / 100;
    for (std::size_t i = twoWaves; i < heard.size(); ++i) {
        ASSERT_NEAR(heard[i].x, heard[i - twoWaves].x, peak / 50) << i;
    }
    EXPECT_GT(peak, audible);
    horn.Object().SetActive(false);
    EXPECT_EQ(Listen().x, 0);
}

TEST_F(Hearing, ALoudVoiceTakesAChannelFromACrowdOfFaintOnes) {
    std::string scene = "- {name: Horn, AudioSource: {clip: Tone}}\n";
    for (int i = 0; i < 50; ++i) {
        scene += "- {name: Fly, AudioSource: {clip: Tone, loop: true, playOnEnable: true, volume: 0.001}}\n";
    }
    LoadScene(scene);
    // Even added up, 50 voices at a volume of 0.001 make only 0.05 of one full tone.
    const float crowd = Listen().x;
    EXPECT_LT(crowd, audible);
    Get<AudioSource>("Horn").Play();
    EXPECT_GT(Listen().x, audible);
    // With the Listen before it, this outlasts the half-second tone, so only the crowd is left.
    Record(0.5F);
    EXPECT_NEAR(Listen().x, crowd, crowd / 10);
}

TEST_F(Hearing, TheBackgroundPausesUntilTheNextFrame) {
    LoadHorn("playOnEnable: true");
    Listen();
    world.services.Tell(&Service::OnBackground);
    // Records without running a frame, since a frame would end the pause.
    for (const Vec2 sample : mixer.Record(1)) ASSERT_EQ(sample.x, 0);
    // The clip had played for 0.08 s. Had it run on through the silent second it would be over, so
    // the pause also holds its place.
    EXPECT_GT(Listen().x, audible);
}

TEST_F(Hearing, ARecordingKeepsTimeWithTheClockAtAnyFrameRate) {
    for (const int framesPerSecond : {30, 60, 120, 144}) {
        SCOPED_TRACE(framesPerSecond);
        std::size_t recorded = 0;
        for (int frame = 0; frame < 10 * framesPerSecond; ++frame) {
            // A frame need not hold a whole number of samples. The mixer must carry the remainder
            // from call to call, or the error would add up over as many as 1440 frames.
            recorded += mixer.Record(1.0F / static_cast<float>(framesPerSecond)).size();
        }
        EXPECT_EQ(recorded, 10 * Mixer::recordingRate);
    }
}

class AnyOutput : public AudioStage, public ::testing::WithParamInterface<AudioOutput> {
protected:
    AnyOutput() : AudioStage(GetParam()) {}
};

TEST_P(AnyOutput, PlayingFollowsRealTime) {
    // At half pitch the half-second tone lasts one second.
    AudioSource& horn = LoadHorn("pitch: 0.5");
    // Game time stands still from here on, and sounds must play on regardless.
    world.clock.scale = 0;
    horn.PlayOnce(horn.clip);
    RunFor(0.6F);
    horn.Play();
    // Playing again starts the clip over rather than queueing it: it still plays after 0.96 s and
    // has ended by 1.02 s, not after two seconds.
    horn.Play();
    RunFor(0.96F);
    EXPECT_TRUE(horn.IsPlaying());
    RunFor(0.06F);
    EXPECT_FALSE(horn.IsPlaying());

    for (int i = 0; i < 20; ++i) horn.PlayOnce(horn.clip);
    horn.Object().SetActive(false);
    horn.Play();
    EXPECT_FALSE(horn.IsPlaying());
    // Two calls of Play and 21 of PlayOnce. The Play on the inactive object is not counted.
    EXPECT_EQ(horn.Plays(), 23);
    EXPECT_EQ(horn.LastClip(), "Tone");
}

INSTANTIATE_TEST_SUITE_P(Audio, AnyOutput, ::testing::Values(AudioOutput::none, AudioOutput::memory));

// The library chooses its driver once, so this runs in a process of its own.
TEST(NoSoundCard, GivesASilentGameAndOneLine) {
    // In this style the child process starts the test program anew instead of going on from a
    // fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto run = [] {
        setenv("ALSOFT_DRIVERS", "missing", 1);
        World world(1);
        AddAudio(world, AudioOutput::soundCard);
        world.RunFrame(0.02F);
    };
    // The pattern allows one line break, at the very end, so a second line of output fails the
    // test.
    EXPECT_EXIT((run(), std::_Exit(0)), ::testing::ExitedWithCode(0), "^[^\n]*will be silent\n$");
}

TEST_F(Stage, ASoundListTakesFamiliesAndSingleClips) {
    for (const char* address : {"Step/0", "Step/1", "Bell"}) {
        Write(fmt::format("sounds/{}.wav", address), Tone().Encode());
    }
    const auto read = [&](const char* yaml) {
        return ReadAs<SoundList>(Node::Parse(yaml, "list"), {&world});
    };
    EXPECT_EQ(read("Step").Count(), 2);
    // "Step" stands for both of its clips, so the list is Bell, Step/0, Step/1.
    EXPECT_EQ(read("[Bell, Step]")[2].Address(), "Step/1");
    EXPECT_THAT(FailureOf([&] { read("Stop"); }), HasSubstr("no \"Stop\" among the sounds"));
}

TEST(Sound, RefusesDamagedFiles) {
    const std::string whole = Tone().Encode();
    EXPECT_EQ(Sound::Decode(whole, "tone").samples, Tone().samples);
    // The damage covers a bare tag, a file cut short, a wrong first byte, a count of zero channels
    // and a sound without samples.
    const std::string noChannels = Sound{.channels = 0, .samples = {1, 2}}.Encode();
    for (const std::string& bytes :
         {std::string("RIFF"), whole.substr(0, 1000), "X" + whole.substr(1), noChannels, Sound().Encode()}) {
        EXPECT_THROW(Sound::Decode(bytes, "tone"), Fault);
    }
}

}  // namespace
}  // namespace engine
