/*
 * Checks what the settings keep in the stored preferences, how they treat odd stored values, and
 * what then shows on the screen. Values are stored before a scene is loaded, because loading is
 * when the game takes them up. Where the script commands are not enough, a test writes the
 * preferences itself or decodes a screenshot and compares its pixels.
 */
#include <stb_image.h>

#include <cmath>

#include "engine/graphics/Texture.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace game {
namespace {

using SettingsTest = GameTest;

// One step of the cap goes from 60 to 90, and a slider at 0.75 gives a look speed of 15; both
// return after the restart, as do the counter and the shooting tick. Vertical sync was switched on
// here, yet its state reads 0 afterwards.
TEST_F(SettingsTest, FourOptionsSurviveARestartAndTheMarksDoNot) {
    Play(R"(load "Test Room"
            call Settings.SetMaxFPS
            call Settings.SetCounterFPSState
            set Settings.cameraSensitivitySlider.value 0.75
            expect PlayerController.lookSpeed == 15
            call Settings.ShotButtonSetState
            call Settings.SetVSyncState
            expect verticalSync == true
            call Settings.PixelizationGraphicsSetState
            call Settings.GraphicsSetNumber1
            expect Settings.pixelizationGraphicsBlockImage.enabled == false
            expect ResolutionScaler.enabled == false
            call Settings.SaveSettings)");
    Restart();
    // The menu still runs at a cap of 60: the stored 90 takes effect when the room is loaded.
    Play(R"(load Menu
            expect frameRateCap == 60
            load "Test Room"
            expect frameRateCap == 90
            expect Settings.amountFPSText.text == "90"
            expect Settings.cameraSensitivitySlider.value == 0.75
            expect PlayerController.lookSpeed == 15
            expect Settings.shootingTickImage.enabled == true
            expect Settings.VSyncNumberState == 0
            expect Settings.pixelizationGraphicsState == 0
            expect Settings.graphicsNumber == 2
            until Settings.counterFPSText.text == "60 FPS" 1.1)");
}

TEST_F(SettingsTest, TheCapGoesRoundAndValuesOutsideAControlsSetStay) {
    Play(R"(load "Test Room")");
    // Starting from 60, four calls pass through 90, 120 and 30 and arrive at 60 again.
    for (const int cap : {90, 120, 30, 60}) Play("call Settings.SetMaxFPS\nexpect frameRateCap == {}", cap);
    // A cap of 45 and a button state of 2 belong to no step of their controls, so pressing those
    // leaves them as they are. Text stored for the sensitivity is not taken as a number, and the
    // look speed is 10.
    Play(R"(store "Max FPS" 45
            store "Shot Button State" 2
            store "Camera Sensitivity" "fast"
            load "Test Room"
            call Settings.SetMaxFPS
            call Settings.ShotButtonSetState
            expect frameRateCap == 45
            expect Settings.shotButtonState == 2
            expect PlayerController.lookSpeed == 10
            call Settings.SetCounterFPSState
            wait 1.1
            expect Settings.currentFPS == 60
            expect Settings.counterFPSText.text != "60 FPS")");
}

TEST_F(SettingsTest, AStoredScaleIsClampedAndRoundsHalvesToEven) {
    struct Case {
        int width;
        const char* scale;
        const char* size;
    };
    // The size is divided by the scale: 1080 / 3.2 = 337.5 becomes 338 and 2340 / 8 = 292.5
    // becomes 292, the even neighbour both times. A scale of -3 counts as 1, and 5000 as 12, since
    // 1920 / 12 = 160.
    for (const Case& each : {Case{1920, "4.0", "[480, 270]"}, Case{1920, "3.2", "[600, 338]"},
                             Case{2340, "8.0", "[292, 135]"}, Case{1920, "none", "[1920, 1080]"},
                             Case{1920, "-3.0", "[1920, 1080]"}, Case{1920, "5000.0", "[160, 90]"}}) {
        options.width = each.width;
        options.height = 1080;
        Reinstall();
        EXPECT_EQ(Play(R"(store "Pixelization Graphics State" 1
                          store "Resolution Scale" {}
                          load "Test Room"
                          get ResolutionScaler.textureSize)",
                       each.scale),
                  fmt::format("{}\n", each.size));
    }
}

TEST_F(SettingsTest, AStoredScaleThatIsNotANumberDrawsAtFullSize) {
    // The running game has to end first, since it writes its own state on quitting and would
    // replace the values stored below.
    session.reset();
    {
        const Clock clock;
        Preferences preferences(clock, data->Location() / "preferences.txt");
        preferences.SetInt("Pixelization Graphics State", 1);
        // Comparisons with NaN are false, so a clamp made of comparisons can let it through
        // unchanged.
        preferences.SetFloat("Resolution Scale", std::nanf(""));
    }
    // The block above has ended by now, so its Preferences object is gone before the game opens
    // the same file.
    Restart();
    EXPECT_EQ(Play("load \"Test Room\"\nget ResolutionScaler.textureSize"), "[1280, 720]\n");
}

/// The game reads no PNG files, but a screenshot is one.
Texture ReadScreenshot(const Path& file) {
    const std::string bytes = ReadFile(file).value();
    Texture picture;
    // The decoder's buffer is owned here and released on every way out, including the throw.
    // Asking for 4 channels gives four bytes a pixel whatever the file holds, which is what
    // reading it as texels relies on.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                              &picture.width, &picture.height, nullptr, 4),
        stbi_image_free);
    if (!decoded) throw Fault("{} is no PNG picture", file.string());
    const auto* first = reinterpret_cast<const Texel*>(decoded.get());
    picture.texels.assign(first, first + picture.width * picture.height);
    return picture;
}

TEST_F(SettingsTest, AStoredPixelationShowsInBlocksInCutscenesAndInPlay) {
    const TemporaryFolder pictures;
    const Path file = pictures.Location() / "view.png";
    Play("store \"Pixelization Graphics State\" 1\nstore \"Resolution Scale\" 8.0\nload Outside");
    // The waits add up: the pictures are taken 5 and 17 seconds after loading, one in the cutscene
    // and one in play.
    for (const int seconds : {5, 12}) {
        Play("wait {}\nscreenshot {}", seconds, file.string());
        const Texture picture = ReadScreenshot(file);
        int edgesBetweenBlocks = 0;
        // Along a row that the interface, which stays sharp, leaves free.
        for (int x = 320, y = 290; x < 560; ++x) {
            if (picture.At(x, y) == picture.At(x - 1, y)) continue;
            // At a scale of 8 the colour may change only where x is a multiple of 8. The row
            // starts at 320 = 40 * 8, so at most 30 such edges fit into it.
            EXPECT_EQ(x % 8, 0);
            ++edgesBetweenBlocks;
        }
        // Without this, a row of a single colour would pass with no edge checked.
        EXPECT_GT(edgesBetweenBlocks, 5);
    }
}

TEST_F(SettingsTest, TheLanguageFollowsTheDeviceAndNotWhatWasStored) {
    const std::pair<const char*, const char*> cases[] = {
        {"uk", "ПАУЗА\n1\n"}, {"pl", "PAUSE\n2\n"}, {"be", "ПАУЗА\n1\n"}, {"ru", "ПАУЗА\n1\n"}};
    // Restarting keeps what the previous round stored: "pl" finds the 1 left by "uk" and must turn
    // it into 2, and "be" must turn that back into 1.
    for (const auto& [language, expected] : cases) {
        options.language = language;
        Restart();
        EXPECT_EQ(Play("load \"Test Room\"\nget Settings.pauseText.text\nget stored[\"Language Number\"]"),
                  expected);
    }
}

TEST_F(SettingsTest, TheMenusMessageNamesTheStore) {
    // The store's name is set before the menu is loaded and the language is chosen after it; the
    // result is the text the menu then holds. The checks between the calls look at the menu as the
    // latest call left it.
    const auto message = [&](std::string_view store, std::string_view language) {
        return Play(
            "set StoreInfo.storeName {}\nload Menu\ncall Settings.{}\nget "
            "Settings.finishedDemoMessageText.text",
            store, language);
    };
    using testing::HasSubstr;
    EXPECT_THAT(message("googlePlay", "OnEnglish"), HasSubstr("Google Play"));
    Play(
        "expect Settings.finishedDemoMessageText.fontSize == 22.5\nexpect Settings.VKButton.active == false");
    EXPECT_THAT(message("ruStore", "OnRussian"),
                testing::AllOf(HasSubstr("RuStore"), HasSubstr("\"Дроск 24\"")));
    Play("expect Settings.VKButton.active == true\nexpect Settings.XButton.active == false");
    EXPECT_THAT(message("appStore", "OnEnglish"), testing::Not(HasSubstr("Brannoc")));
}

}  // namespace
}  // namespace game
