/*
 * Pins down the script language itself: what failure messages say, how include and if run lines,
 * what the options refuse, and that equal seeds give equal runs. Scripts go through Try, which
 * returns the failure as text, or Play, which fails the test on one. State carries on between
 * scripts of one session, so a test that needs a clean start calls Reinstall, and options are
 * changed before the restart that reads them.
 */
#include "engine/platform/Intruders.h"
#include "support/GameTest.h"

namespace game {
namespace {

using ScriptTest = GameTest;

TEST_F(ScriptTest, ALineThatDoesNotHoldIsNamedWithWhatWasFound) {
    Play(R"(load "Test Room")");
    // Each pair is a line that must fail and a part of the message expected for it. They share one
    // session, so none may change what a later one reads. The case of 1.002 against 1 shows that
    // == does not forgive a difference of 0.002.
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
        {"background -1", "-1 seconds cannot be spent away"},
        {"call Functions.LoadScene \"Menu", "not closed"},
        {"wiat 1", "did you mean 'wait'?"},
        {"if timeScale == 0 wiat 1", "did you mean 'wait'?"},
        {"if Functions.nothing == 1 wait 1", "unknown field 'nothing'"},
        {"if timeScale == 1 wait 1 2", "expected the end of the line, found 2"},
    };
    for (const auto& [line, cause] : cases) {
        EXPECT_THAT(
            Try("\n# A comment.\n" + line),
            testing::AllOf(testing::StartsWith("script: line 3: " + line), testing::HasSubstr(cause)));
    }
}

TEST_F(ScriptTest, ASecondRunOnTheDataFolderIsRefusedAndWritesNothingThere) {
    Play("store \"Amount Money\" 120\nwait 1");
    const std::string before = Listing(data->Location());
    try {
        const playtest::Session second(options);
        ADD_FAILURE() << "a second run started";
    } catch (const std::exception& error) {
        EXPECT_THAT(error.what(), testing::HasSubstr(data->Location().string() + " is in use"));
    }
    EXPECT_EQ(Listing(data->Location()), before);
    // Once the first has ended, the next takes the folder at once.
    Restart();
    Play("expect stored[\"Amount Money\"] == 120");
}

TEST_F(ScriptTest, IfRunsTheRestOfTheLineOnlyWhenItHolds) {
    Play(R"(load "Test Room")");
    const long long before = GetWorld().clock.frame;
    // Only the second condition holds, by its 1, so 3 frames pass and not 5 or 8.
    Play("if timeScale == 0 frames 5\nif timeScale == 2 or 1 frames 3");
    EXPECT_EQ(GetWorld().clock.frame, before + 3);
}

// An included script's lines run as if they stood in its place, and a failure names both lines.
TEST_F(ScriptTest, IncludeRunsAScriptBesideTheIncludingOneButNeverOneThatIsRunning) {
    const TemporaryFolder scripts;
    const Path& folder = scripts.Location();
    std::filesystem::create_directory(folder / "levels");
    // The path ../more.play is taken from levels, where part.play lies, and not from the folder of
    // main.play.
    WriteFile(folder / "levels/part.play", "frames 2\nexpect stored[\"Key\"] == 1\ninclude \"../more.play\"");
    WriteFile(folder / "more.play", "\nexpect scene == Menu");
    WriteFile(folder / "loop.play", "frames 1\ninclude loop.play");
    const auto run = [&](const std::string& script) {
        std::istringstream lines(script);
        std::ostringstream printed;
        // Here main.play is only a name: its text comes from the stream, and its folder is where
        // includes are looked up.
        return playtest::RunScript(*session, lines, (folder / "main.play").string(), printed).value_or("");
    };

    EXPECT_THAT(
        run("store Key 1\ninclude levels/part.play"),
        testing::AllOf(testing::HasSubstr("main.play: line 2: include levels/part.play: "),
                       testing::HasSubstr("part.play: line 3: include \"../more.play\": "),
                       testing::HasSubstr("more.play: line 2: expect scene == Menu: expected == Menu")));
    // Both frames come from part.play; more.play fails before another one is run.
    EXPECT_EQ(GetWorld().clock.frame, 2) << "the lines before the failure ran";
    EXPECT_THAT(run("include loop.play"),
                testing::HasSubstr("found " + (folder / "loop.play").string() + " again"));
    EXPECT_THAT(run("include nothing.play"), testing::HasSubstr("cannot read"));
    EXPECT_THAT(run("include levels"), testing::HasSubstr("cannot read"));
}

TEST_F(ScriptTest, FingersOnlyAllowsStoringBeforeTheFirstFrameAndNoOtherReachingIn) {
    options.fingersOnly = true;
    Restart();
    Play("store Whole 1\nstore Real 1.0\nframes 1\nexpect stored[\"Real\"] == 1");
    for (const char* line : {"store Whole 2", "load Menu", "spawn X 0 0 0", "set Functions.levelNumber 2",
                             "call Functions.Pause", "if timeScale == 1 load Menu"}) {
        // The condition in the last line holds, so the refusal is shown to reach a command behind
        // an if as well.
        EXPECT_THAT(Try(line), testing::HasSubstr("--fingers-only refuses"));
    }
}

TEST_F(ScriptTest, MonkeyStopsAtTheFirstCountBelowZero) {
    // With no count below zero, the same half second of monkey passes.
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
        // Otherwise the negative count of the case before could be found first.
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
    // A screenshot halfway must change neither the hash nor the rest of the printed text.
    EXPECT_EQ(run(7, "screenshot " + (pictures.Location() / "view.png").string()), first);
    EXPECT_NE(run(8, ""), first);
}

// Two runs that should be one are compared along the way, so each line must be the whole hash of its frame.
TEST_F(ScriptTest, HashEveryPrintsTheHashOfEveryNthFrame) {
    const auto hashAfter = [&](int frames) {
        // Off for these runs, which give the hashes to compare with by asking for one at the end.
        options.hashEvery = 0;
        Reinstall();
        return Play("frames {}\nhash", frames);
    };
    const std::string first = hashAfter(40);
    const std::string second = hashAfter(80);
    ASSERT_NE(first, second);

    std::ostringstream trace;
    options.hashEvery = 40;
    options.hashOutput = &trace;
    Reinstall();
    Play("frames 100");
    // The 100 frames hold two multiples of 40, so the trace stops at frame 80. The hashes are
    // joined just as the hash command printed them, with nothing put between.
    EXPECT_EQ(trace.str(), "frame 40 " + first + "frame 80 " + second);
}

}  // namespace
}  // namespace game
