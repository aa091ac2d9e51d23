#include <algorithm>
#include <cmath>
#include <map>
#include <ranges>

#include "engine/audio/Mixer.h"
#include "loudness/Loudness.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// A part of a recording, in seconds from its start.
struct Stretch {
    double from = 0;
    double to = 0;
};

/// The floors of "Mix Room", by the middle of each along x.
constexpr std::array<std::pair<std::string_view, float>, 4> floors{
    {{"Cement", 0}, {"Snow", 10}, {"Metal", 20}, {"Parquet", 30}}};

/// The driver records what the player hears into a WAV file, and the mix is measured from that file.
class Recording : public GameTest {
protected:
    Recording() {
        options.record = folder.Location() / "heard.wav";
        Restart();
    }

    /// The part of the recording that the script fills.
    Stretch During(const std::string& script) {
        const double from = session->RecordedSeconds();
        Play(script);
        return {from, session->RecordedSeconds()};
    }

    /// As the driver leaves it when a run ends.
    std::string SavedFile() {
        session->SaveRecording();
        return ReadFile(options.record).value_or("");
    }

    static loudness::Levels Measure(const Sound& heard, Stretch stretch) {
        const auto at = [&](double seconds) {
            return static_cast<std::size_t>(std::lround(seconds * heard.rate)) * heard.channels;
        };
        const std::span part =
            std::span(heard.samples).subspan(at(stretch.from), at(stretch.to) - at(stretch.from));
        std::vector<float> samples;
        for (const std::int16_t sample : part) samples.push_back(static_cast<float>(sample) / 32768);
        return loudness::Measure(samples, heard.channels, heard.rate);
    }

    /// With the pistol in hand, firing only from its button, so that the zombie is first heard alone; and
    /// with no harm done to the player, whose cries would be heard over the rest.
    void Enter() {
        Play(R"(store "Amount Pistol" 1
                store "Amount Pistol Bullets" 17
                store "Amount Pistol Spare Bullets" 90
                store "Right Item Saved Name" "Pistol"
                load "Mix Room"
                set PlayerController.noDamageState true
                set Settings.shotButtonState 1
                call Settings.ShotButtonActive
                until SoundBanksLoader.loadBanksState == true 1
                wait 1)");
    }

    /// Four seconds of walking straight ahead, by a finger on the left of the screen.
    Stretch Walk(float x) {
        Object("Player").SetPosition({x, 0.82F, -20});
        Play("wait 1\ndown 1 320 360\nframes 1\nmove 1 320 400\nwait 0.5");
        const Stretch walk = During("wait 4");
        Play("up 1\nwait 1");
        return walk;
    }

    /// A zombie within reach growls and swings at the player, who then fights it with the pistol.
    Stretch Fight() {
        Object("Player").SetPosition({0, 0.82F, 0});
        Play("wait 1");
        const Stretch growl = During("spawn Zombie 0 0 1\nwait 3\nexpect Zombie.amountHealth == 100");
        Play("fight\nwait 1\nexpect PlayerStats.amountEnemiesKilled == 1");
        return growl;
    }

    TemporaryFolder folder;
};

TEST_F(Recording, StepsOfOneGaitAreHeardWithinThreeLuAcrossFloors) {
    Enter();
    std::map<std::string_view, Stretch> walks;
    for (const auto& [name, x] : floors) walks[name] = Walk(x);
    const Sound heard = Sound::Decode(SavedFile(), "the recording");

    std::map<std::string_view, double> steps;
    for (const auto& [name, stretch] : walks) {
        steps[name] = Measure(heard, stretch).loudest400ms;
        fmt::print("steps on {}: {:.1f} LUFS at the loudest 400 ms\n", name, steps[name]);
        EXPECT_GT(steps[name], -50) << name << " was not heard";
    }
    // Each floor has clips of its own, chosen in each of the two ways: by the body's surface (cement, snow)
    // and by the floor's tag (metal, parquet). One gait is heard within 3 LU across them all.
    const auto [quietest, loudest] = std::ranges::minmax(steps | std::views::values);
    EXPECT_LE(loudest - quietest, 3);
}

TEST_F(Recording, TheShotIsHeardOverTheGrowlAtArmsLength) {
    Enter();
    // Into the empty room first, so that the shot is measured alone.
    const Stretch shot = During("wait 1\ncall PlayerTrigger.Shot\nwait 1.5");
    const Stretch growl = Fight();
    const Sound heard = Sound::Decode(SavedFile(), "the recording");

    const double shotLevel = Measure(heard, shot).loudest400ms;
    const double growlLevel = Measure(heard, growl).loudest400ms;
    fmt::print("pistol: {:.1f} LUFS, zombie: {:.1f} LUFS, at the loudest 400 ms\n", shotLevel, growlLevel);
    EXPECT_GT(growlLevel, -50) << "the zombie was not heard";
    EXPECT_GT(shotLevel, growlLevel);
}

TEST_F(Recording, IsTheSameOnEveryRunAndHoldsEveryFrame) {
    const auto record = [&] {
        Reinstall();
        Enter();
        Walk(0);
        Fight();
        return SavedFile();
    };
    const std::string first = record();
    const Sound heard = Sound::Decode(first, "the recording");
    const auto frames = static_cast<std::size_t>(GetWorld().clock.frame);
    EXPECT_EQ(heard.samples.size(), frames * Mixer::recordingRate / options.framesPerSecond * heard.channels);
    EXPECT_GT(std::ranges::max(heard.samples), 3000);
    EXPECT_EQ(record(), first);
}

}  // namespace
}  // namespace game
