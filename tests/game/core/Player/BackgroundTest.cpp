#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace game {
namespace {

class BackgroundTest : public GameTest {
protected:
    /// What a fresh run over a copy of the data folder finds, while this one goes on.
    std::optional<std::string> StoredOnDisk(std::string_view key) const {
        const TemporaryFolder copy;
        std::filesystem::copy(data->Location(), copy.Location(), std::filesystem::copy_options::recursive);
        playtest::Options fresh = options;
        fresh.dataFolder = copy.Location();
        return playtest::Session(fresh).GetWorld().Use<Preferences>().GetString(key);
    }

    /// How far the body goes and turns during the script.
    std::pair<float, float> Change(const std::string& script) {
        const SceneObject& player = Object("Player");
        const Vec3 place = player.Position();
        const float heading = player.Euler().y;
        Play(script);
        return {glm::distance(player.Position(), place), std::abs(player.Euler().y - heading)};
    }
};

// A case is opened, and the program leaves the screen before the preferences' own writing would come, with
// one finger walking and another turning. Back again, the player stands until a finger lands anew.
TEST_F(BackgroundTest, WhatWasSavedIsOnDiskAndNoFingerIsLeftHolding) {
    Play(R"(store "Completed Level Outside" 1
            until scene == "Menu"
            tap "Levels/Explosion"
            until "HUD Canvas".active == true 8
            use "Case 9"
            until stored["Opened Case 9"] != none 1)");
    EXPECT_EQ(StoredOnDisk("Opened Case 9"), std::nullopt) << "not yet written";

    const auto [walked, turned] = Change(R"(down 5 400 300
                                             down 6 800 400
                                             frames 1
                                             move 5 400 400
                                             move 6 860 400
                                             frames 3)");
    EXPECT_GT(walked, 0.1F);
    EXPECT_GT(turned, 1.0F);
    const double before = GetWorld().clock.realTime;
    Play("background 5");
    EXPECT_NEAR(GetWorld().clock.realTime - before, session->FrameSeconds(), 1e-6) << "one ordinary frame";
    EXPECT_EQ(StoredOnDisk("Opened Case 9"), "Opened Case 9");

    // The host forgets the fingers; a script may still move them, as a window never would.
    Play("expect PlayerController.leftFingerId == -1\nexpect PlayerController.rightFingerId == -1");
    const auto [drifted, swung] = Change("move 5 400 500\nmove 6 900 400\nwait 1");
    EXPECT_LT(drifted, 0.001F);
    EXPECT_LT(swung, 0.001F);

    const auto [walkedAgain, turnedAgain] = Change(R"(down 7 400 300
                                                       down 8 800 400
                                                       frames 1
                                                       move 7 400 400
                                                       move 8 860 400
                                                       frames 3)");
    EXPECT_GT(walkedAgain, 0.1F);
    EXPECT_GT(turnedAgain, 1.0F);
}

}  // namespace
}  // namespace game
