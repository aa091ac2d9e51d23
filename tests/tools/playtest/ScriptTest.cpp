#include "support/GameTest.h"

namespace game {
namespace {

using ScriptTest = GameTest;

TEST_F(ScriptTest, ALineThatDoesNotHoldIsNamedWithWhatWasFound) {
    Play(R"(load "Test Room")");
    const std::pair<std::string, std::string> cases[] = {
        {"expect scene == \"Menu # 2\" # why", "expected == Menu # 2, found \"Test Room\""},
        {"expect timeScale == 2 or 3", "expected == 2 or 3, found 1"},
        {"expect timeScale > 1", "expected > 1, found 1"},
        {"expect timeScale == 1.002", "found 1"},
        {"expect stored[\"No Such Key\"] >= 0", "found none"},
        {"expect Functions.nothing != 1", "unknown field 'nothing'"},
        {"until count(Functions) == 2 0.5", "expected == 2, found 1"},
        {"until timeScale = 1", "expected one of"},
        {"tap Nothing", "expected an object named \"Nothing\""},
        {"load Nowhere", "expected \"Nowhere\" to load"},
        {"wait 1 2", "expected the end of the line, found 2"},
        {"wait", "expected another word"},
        {"call Functions.LoadScene \"Menu", "not closed"},
        {"wiat 1", "did you mean 'wait'?"},
    };
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT(
            Try("\n# A comment.\n" + line),
            testing::AllOf(testing::StartsWith("script: line 3: " + line), testing::HasSubstr(cause)));
    }
}

TEST_F(ScriptTest, FingersOnlyAllowsStoringBeforeTheFirstFrameAndNoOtherReachingIn) {
    options.fingersOnly = true;
    Restart();
    Play("store Whole 1\nstore Real 1.0\nframes 1\nexpect stored[\"Real\"] == 1");
    for (const char* line : {"store Whole 2", "load Menu", "spawn X 0 0 0", "set Functions.levelNumber 2",
                             "call Functions.Pause"}) {
        EXPECT_THAT(Try(line), testing::HasSubstr("--fingers-only refuses"));
    }
}

TEST_F(ScriptTest, MonkeyStopsAtTheFirstCountBelowZero) {
    Play("load \"Test Room\"\nmonkey 0.5");
    const std::pair<std::string, std::string> cases[] = {
        {"set PlayerInventory.amountHealth -1", "PlayerInventory.amountHealth -1"},
        {"set PlayerInventory.amountShotgunSpareBullets -4", "PlayerInventory.amountShotgunSpareBullets -4"},
        {"set PlayerInventory.amountWirecutter -1", "PlayerInventory.amountWirecutter -1"},
        {"set PlayerInventory.amount\u0421hainsawFuel -0.5", "PlayerInventory.amount\u0421hainsawFuel -0.5"},
        {"set Shop.amountMoney -10", "Shop.amountMoney -10"},
        {"store \"Amount Money\" -3", "stored[\"Amount Money\"] -3"},
    };
    for (const auto& [line, found] : cases) {
        Reinstall();
        EXPECT_THAT(Try("load \"Test Room\"\n" + line + "\nmonkey 0.5"),
                    testing::HasSubstr("expected no negative count, found " + found))
            << line;
    }
}

TEST_F(ScriptTest, OneSeedGivesOneRunWhetherItIsDrawnOrNot) {
    const auto run = [&](std::uint64_t seed, const std::string& midway) {
        options.seed = seed;
        Reinstall();
        return Play("until scene == \"Outside\"\nmonkey 5\n{}\nmonkey 5\nhash", midway);
    };
    const TemporaryFolder pictures;
    const std::string first = run(7, "");
    EXPECT_EQ(run(7, "screenshot " + (pictures.Location() / "view.png").string()), first);
    EXPECT_NE(run(8, ""), first);
}

}  // namespace
}  // namespace game
