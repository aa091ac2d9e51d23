/*
 * Runs the real program from a shell and judges it by its exit status and its output. Every test
 * has a temporary folder with a copy of the program and a content of one scene, which it may then
 * damage. A refusal has to end with status 1 and a single line.
 */
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>

#include "engine/assets/ContentFolder.h"
#include "support/Stage.h"

namespace app {
namespace {

using namespace engine;
using ::testing::HasSubstr;

/// A copy of the real program in a folder of its own, beside content that the test writes.
class ProgramTest : public ::testing::Test {
protected:
    ProgramTest() {
        std::filesystem::copy(ProgramFolder() / "vaskor24", folder.Location());
        WriteFile(firstScene, "- name: Empty");
        // Comes after the scene is written, since a scene that changes after the manifest counts
        // as damaged.
        ContentFolder::WriteManifest(folder.Location() / "content");
    }

    /// Gives the exit status of a shell command. `play` in it starts the game, and kills one that hangs.
    int Run(std::string_view command) {
        // Home and runtime folders lie in the test's own folder, and picture and sound need no
        // devices. Because of `exec`, nothing that follows `play` in the same shell runs; started
        // with `&`, the job is `timeout` itself, which passes TERM and INT on to the game. Doubled
        // braces are single ones to fmt.
        const std::string script = fmt::format(
            "cd '{}'; export HOME=$PWD XDG_RUNTIME_DIR=$PWD SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null;"
            "unset XDG_DATA_HOME DISPLAY WAYLAND_DISPLAY;"
            "play() {{ exec timeout --foreground -s KILL 60 ./vaskor24 \"$@\" >output 2>&1; }}; {}",
            folder.Location().string(), command);
        const int status = std::system(script.c_str());
        output = ReadFile(folder.Location() / "output").value_or("");
        // The status counts only if the shell ended by itself; -1 lies outside the 0 to 255 of
        // real ones.
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    void ExpectRefusal(std::string_view command, const std::string& complaint) {
        SCOPED_TRACE(command);
        EXPECT_EQ(Run(command), 1);
        EXPECT_THAT(output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    TemporaryFolder folder;
    // Built from `folder`, which therefore has to be declared first.
    Path firstScene = folder.Location() / "content/scenes/Start.yaml";
    std::string output;
};

TEST_F(ProgramTest, WrongArgumentsGiveOneLineAndAFailure) {
    ExpectRefusal("play --fast", "\"--fast\" is not understood");
    ExpectRefusal("play game://one game://two", "\"game://two\" is not understood");
    ExpectRefusal("play --size", "--size needs a value");
    // In turn: no height, an empty one, zeros, a negative width, a third number, and a width
    // beyond 32 bits.
    for (const char* size : {"1280", "1280x", "0x0", "-640x480", "640x480x2", "99999999999x480"}) {
        ExpectRefusal(fmt::format("play --size {}", size), "is no size");
    }
    // The program's own file stands where a folder is needed, so `saves` cannot be made below it.
    ExpectRefusal("play --data vaskor24/saves", "saves cannot be kept");
    EXPECT_EQ(Run("play --help"), 0);
    EXPECT_THAT(output, HasSubstr("--fullscreen"));
}

// A copy of the `play` script with no sources and no list of packages beside it: it can neither install nor
// build.
TEST_F(ProgramTest, PlayShowsTheProgramsHelpWithoutBuildingAndBuildsForAllElse) {
    const Path project = folder.Location() / "project";
    for (const char* file : {"play", "scripts/common.sh", "src/app/help/usage.txt"}) {
        std::filesystem::create_directories((project / file).parent_path());
        std::filesystem::copy(Path(SOURCE_FOLDER) / file, project / file);
    }
    ASSERT_EQ(Run("play --help"), 0);
    const std::string help = output;
    EXPECT_THAT(help, HasSubstr("Shift runs"));
    // The last form shows that help is given even after other arguments.
    for (const char* arguments : {"--help", "-h", "--size 640x480 --help"}) {
        SCOPED_TRACE(arguments);
        EXPECT_EQ(Run(fmt::format("bash project/play {} >output 2>&1", arguments)), 0);
        EXPECT_EQ(output, help);
    }
    EXPECT_NE(Run("bash project/play --size 640x480 >output 2>&1"), 0);
    EXPECT_THAT(output, HasSubstr("Building (release)"));
}

TEST_F(ProgramTest, AnUnfitMachineGivesOneLineAndAFailure) {
    // Run has already unset the variables for X11 and Wayland, so without the offscreen driver no
    // display is left.
    ExpectRefusal("unset SDL_VIDEODRIVER; play", "no display");
    // Makes Mesa report an older version than the game needs.
    ExpectRefusal("export MESA_GLES_VERSION_OVERRIDE=2.0; play", "OpenGL ES 3.0");
}

TEST_F(ProgramTest, BrokenContentGivesOneLineAndAFailure) {
    // The manifest still describes the former text, which gives the change away.
    WriteFile(firstScene, "- name: Changed");
    ExpectRefusal("play", "content is damaged");
    ExpectRefusal("rm content/scenes/Start.yaml; play", "content is missing");
    ExpectRefusal("rm -r content; play", "content is missing");
}

TEST_F(ProgramTest, ASignalEndsTheGameInOrder) {
    // The complaint about the damaged preferences shows that the game is up.
    constexpr std::string_view command =
        "rm -f output; mkdir -p saves; echo damaged >saves/preferences.txt; play --data saves --size 320x200 "
        "&"
        "for i in $(seq 600); do grep -qs damaged output && break; sleep 0.1; done; kill -{} $!; wait $!";
    // The command waits up to 60 seconds, 600 times 0.1, for the game to be up. It deletes
    // `output` first, or the second round could take the first one's complaint for its own and
    // send the signal too soon. `wait` returns the game's status: 0 for an orderly end, where an
    // unhandled TERM would give 143.
    EXPECT_EQ(Run(fmt::format(command, "TERM")), 0) << output;
    EXPECT_EQ(Run(fmt::format(command, "INT")), 0) << output;
}

TEST_F(ProgramTest, ASecondGameOnTheDataFolderGivesOneLineAndAFailureAndWritesNothingThere) {
    // The complaint about the damaged preferences shows that the first game is up.
    constexpr std::string_view command =
        "mkdir -p saves; echo damaged >saves/preferences.txt; ./vaskor24 --data saves --size 320x200 >first "
        "2>&1 &"
        "for i in $(seq 600); do grep -qs damaged first && break; sleep 0.1; done;"
        "listing() { find saves -printf '%p %s %T@\\n' | sort; }; listing >before;"
        "timeout -s KILL 60 ./vaskor24 --data saves >output 2>&1; status=$?;"
        "listing >after; kill -KILL $!; wait $!; cmp -s before after || exit 99; exit $status";
    // The listings hold path, size and time of change for all below `saves`, before and after the
    // second start. A difference gives 99 in place of the second game's status, so 1 means both
    // refused and nothing written. The first game writes to `first`, which keeps `output` for the
    // second alone.
    EXPECT_EQ(Run(command), 1) << output;
    EXPECT_THAT(output, HasSubstr("saves is in use"));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
}

}  // namespace
}  // namespace app
