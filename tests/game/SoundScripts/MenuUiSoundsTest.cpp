#include "engine/audio/AudioSource.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Each of the menu's hooks, reached the way a player reaches it and heard in the mix.
class MenuUiSoundsTest : public GameTest {
protected:
    MenuUiSoundsTest() {
        options.listen = true;
        Restart();
    }

    /// The energy of all that was mixed while it ran.
    double Loudness(const std::string& script) {
        session->TakeSound();
        Play(script);
        double energy = 0;
        for (const Vec2 sample : session->TakeSound()) energy += glm::dot(sample, sample);
        return energy;
    }

    /// Silences every source but those of `heard`, so that what is left in the mix is its own.
    void Solo(std::string_view heard) {
        for (AudioSource* source : GetWorld().Root().FindAllInTree<AudioSource>()) {
            source->mute = &source->Object() != &Object(heard);
        }
    }

    /// Runs `act` with only `source` heard, and expects it to be loud where it was silent before.
    void ExpectHeard(std::string_view source, const std::string& act, std::string_view clip) {
        Solo(source);
        Play("wait 0.5");  // for what was playing to fade
        const double before = Loudness("wait 0.6");
        const std::string plays = Play("get \"{}\":AudioSource.plays", source);
        const double during = Loudness(act + "\nwait 0.6");
        EXPECT_GT(during, 0.1) << act;
        EXPECT_GT(during, before * 20) << act;
        EXPECT_NE(Play("get \"{}\":AudioSource.plays", source), plays) << act;
        EXPECT_THAT(Play("get \"{}\":AudioSource.lastClip", source), ::testing::StartsWith(clip)) << act;
    }
};

struct Tapped {
    const char* setUp;
    const char* act;
    const char* clip;
};

TEST_F(MenuUiSoundsTest, TheMenusControlsAreHeard) {
    const Tapped cases[] = {
        {"", "tap Low", "Interface/Keypad"},
        {"", "tap Rate", "Interface/Click"},
        {"tap Rate\nwait 0.5", "tap \"Star 3\"", "Interface/Tick"},
        {"tap Rate\nwait 0.5", "tap Later", "Interface/Tick"},
    };
    for (const Tapped& tapped : cases) {
        Restart();
        Play("load Menu\nuntil Click:SoundBanksLoader.loadBanksState == true 2\n{}", tapped.setUp);
        ExpectHeard("Click", tapped.act, tapped.clip);
    }
}

TEST_F(MenuUiSoundsTest, TheWindowsControlsAreHeardInALevel) {
    const char* settings = "tap \"Pause Button\"\nwait 0.3\ntap \"Open Settings\"\nwait 0.3";
    const Tapped cases[] = {
        {settings, "tap \"Fast Graphics\"", "Interface/Tick"},
        {settings, "tap Pixelization", "Interface/Tick"},
        {settings, "drag \"Camera Sensitivity\" 200 0", "Interface/Notch"},
        {settings, "tap Apply", "Interface/Click"},
        {"", "tap \"Shop Button\"", "Interface/InventoryOpen"},
        {"tap \"Shop Button\"\nwait 0.5", "tap \"Shop Button\"", "Interface/InventoryClose"},
    };
    for (const Tapped& tapped : cases) {
        Play("load \"Test Room\"\nuntil \"Menu Sounds\":SoundBanksLoader.loadBanksState == true 2\n{}",
             tapped.setUp);
        ExpectHeard("Menu Sounds", tapped.act, tapped.clip);
    }
}

TEST_F(MenuUiSoundsTest, TheShopsFlagFollowsItsToggle) {
    Play(R"(load "Test Room"
            tap "Shop Button"
            expect MenuUiSounds.IsOpen == true
            tap "Shop Button"
            expect MenuUiSounds.IsOpen == false
            tap "Shop Button"
            set "Death Window".active true
            frames 2
            expect "Shop Window".active == false
            expect MenuUiSounds.IsOpen == false)");
}

TEST_F(MenuUiSoundsTest, TheCarsRepairButtonIsHeard) {
    // The car's sounds set their own muting every frame.
    Play(
        "load Road\nwait 0.5\nset VehicleSounds.enabled false\nuntil \"Menu "
        "Sounds\":SoundBanksLoader.loadBanksState == true 2");
    ExpectHeard("Menu Sounds", "tap \"Restore Button\"", "Interface/Spanner");
    Play("expect \"Repair Panel\".active == true");
    ExpectHeard("Menu Sounds", "tap \"Leave Repair\"", "Interface/Click");
}

/// The two levels' music comes in where their story turns, and goes on.
TEST_F(MenuUiSoundsTest, TheLevelsMusicSwitchesOn) {
    Play("load \"Drosk 4\"\nset Vision.active true\nwait 0.5");
    ExpectHeard("Drosk 4 Music", "set Vision.active false\nwait 3", "Music/Symbols");
    Play("expect \"Drosk 4 Music\":AudioSource.isPlaying == true");

    Play("load House\nwait 0.5");
    ExpectHeard("House Music", "set \"Radio On\".active true\nwait 4", "Music/Intruder");
    Play("wait 5\nexpect \"House Music\":AudioSource.isPlaying == true");
}

}  // namespace
}  // namespace game
