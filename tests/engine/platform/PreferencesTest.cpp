/*
 * Checks that Preferences gives back what was stored, writes at the right moments, and keeps its
 * data through damage, a full disk and a kill in the middle of a save. The object loads its file
 * when made and saves changes at the latest when destroyed, so a temporary from Open stands for
 * one whole run of the game. What has reached the disk is read from a copy of the folder, so that
 * looking changes nothing.
 */
#include "engine/platform/Preferences.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <limits>

#include "engine/platform/FullDisk.h"
#include "engine/platform/PlatformModule.h"
#include "support/Stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
protected:
    Preferences Open() const { return {clock, path}; }

    /// As a new run would find it, without disturbing the files.
    std::optional<int> OnDisk(std::string_view key) const {
        // A load may repair files or set them aside, so it runs on a copy of the folder and leaves
        // the real one as the test made it.
        const TemporaryFolder other;
        fs::copy(data.Location(), other.Location());
        return Preferences(clock, other.Location() / path.filename()).GetInt(key);
    }

    Path Beside(std::string_view suffix) const { return Path(path) += suffix; }

    LogRecord log;
    Clock clock;
    TemporaryFolder data;
    // Built from data, so it must stay declared after it.
    Path path = data.Location() / "preferences.txt";
};

TEST_F(PreferencesTest, EveryKeyAndValueComesBackExactly) {
    // The zero byte is added on its own, because a string built from a literal ends at the first
    // zero. The byte before it is not valid UTF-8.
    const std::string awkward = std::string("Сhainsaw \"quoted\" \\ \n int \"a\" \"1\" \xff") + '\0';
    const std::vector<std::pair<std::string, Value>> cases{
        {"Least", std::numeric_limits<int>::min()},
        {"Third", 1.0F / 3.0F},
        {"Whole Float", 2.0F},
        {"Tiny", std::numeric_limits<float>::denorm_min()},
        {"Endless", -std::numeric_limits<float>::infinity()},
        {"", std::string()},
        {awkward, awkward},
    };
    {
        Preferences preferences = Open();
        for (const auto& [key, value] : cases) preferences.Set(key, value);
        // Kept out of the list, since NaN is not equal to itself and the comparison below would
        // fail.
        preferences.SetFloat("Not A Number", std::nanf(""));
    }
    const Preferences reopened = Open();
    for (const auto& [key, value] : cases) EXPECT_EQ(reopened.Get(key), value) << key;
    // A missing value becomes 0, which is not NaN, so the check fails for that too.
    EXPECT_TRUE(std::isnan(reopened.GetFloat("Not A Number").value_or(0)));
}

TEST_F(PreferencesTest, AValueOfAnotherTypeReadsAsMissing) {
    Preferences preferences(clock, {});
    preferences.SetFloat("Max FPS", 60);
    EXPECT_EQ(preferences.GetInt("Max FPS"), std::nullopt);
    EXPECT_EQ(preferences.GetString("Max FPS"), std::nullopt);
    EXPECT_EQ(preferences.GetFloat("Max FPS"), 60.0F);
    // A bool is a Value, but not one that can be stored.
    EXPECT_THROW(preferences.Set("Max FPS", true), Fault);
    // Setting an empty value removes the key.
    preferences.Set("Max FPS", {});
    EXPECT_FALSE(preferences.Has("Max FPS"));
}

TEST_F(PreferencesTest, WhatIsDeletedStaysDeletedEvenIfTheFileIsThenDamaged) {
    Open().SetInt("A", 1);
    Open().SetInt("B", 2);
    Open().Delete("A");
    EXPECT_EQ(OnDisk("A"), std::nullopt);
    EXPECT_EQ(OnDisk("B"), 2);
    Open().DeleteAll();
    // With the file emptied, the load turns to the copy. B would come back if DeleteAll had left
    // the copy as it was before.
    WriteFile(path, "");
    EXPECT_EQ(OnDisk("B"), std::nullopt);
}

TEST_F(PreferencesTest, IsWrittenAtEachOccasionAndNotBefore) {
    // Optional, so that the last occasion can destroy the world while the test goes on.
    std::optional<World> world(1);
    AddPlatform(*world, {.dataFolder = data.Location()});
    Preferences& preferences = world->Use<Preferences>();
    int count = 0;
    const std::vector<std::function<void()>> occasions{
        [&] { preferences.Flush(); },
        [&] {
            SceneObject next(*world);
            world->ReplaceScene(next);
        },
        [&] { world->services.Tell(&Service::OnBackground); },
        [&] {
            // Neither a pause nor a stream of further changes may put it off.
            world->clock.scale = 0;
            // Nine frames of 0.1 s: the save must come within 0.9 s of real time, although game
            // time stands still and each frame brings a new change.
            for (int frame = 0; frame < 9; ++frame) {
                preferences.SetInt("Frame", frame);
                world->RunFrame(0.1F);
            }
        },
        [&] { world.reset(); },
    };
    for (const auto& occasion : occasions) {
        preferences.SetInt("Count", ++count);
        // Shows that setting a value does not save by itself; without this, the check after the
        // occasion would prove little.
        EXPECT_NE(OnDisk("Count"), count);
        occasion();
        EXPECT_EQ(OnDisk("Count"), count);
    }
}

TEST_F(PreferencesTest, WritesNothingWhenNothingChanged) {
    // Deleting from an empty store changes nothing, so not even an empty file appears.
    Open().DeleteAll();
    EXPECT_TRUE(fs::is_empty(data.Location()));

    Open().SetInt("Money", 5);
    fs::create_hard_link(path, Beside(".link"));
    Open().SetInt("Money", 5);
    EXPECT_TRUE(fs::equivalent(path, Beside(".link")));
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndNothingIsLost) {
    Open().SetInt("Money", 100);
    Open().SetInt("Money", 120);
    const std::string good = *ReadFile(path);
    std::string flipped = good;
    // Turns 120 into 920: the text stays well formed, and only the checksum shows the damage. The
    // search runs from the end because the checksum in the first line could contain the same
    // digits.
    flipped[good.rfind("120")] = '9';
    // An empty file, the checksum line without its text, one changed digit, and zeros of the full
    // length.
    const std::vector<std::string> damages{"", good.substr(0, good.find('\n') + 1), flipped,
                                           std::string(good.size(), '\0')};
    for (const std::string& damage : damages) {
        WriteFile(path, damage);
        EXPECT_EQ(Open().GetInt("Money"), 120);
        // The load itself puts the good file back, so each round starts with a whole file and
        // copy.
        EXPECT_EQ(ReadFile(path), good);
    }
    for (std::size_t i = 0; i < damages.size(); ++i) {
        EXPECT_EQ(ReadFile(Beside(fmt::format(".damaged-{}", i + 1))), damages[i]);
    }
    EXPECT_EQ(log.Count("is damaged"), std::ssize(damages));
}

TEST_F(PreferencesTest, StartsAfreshButKeepsBothFilesIfTheCopyIsDamagedToo) {
    WriteFile(path, "one");
    WriteFile(Beside(".copy"), "other");
    Open().SetInt("Money", 1);
    EXPECT_EQ(OnDisk("Money"), 1);
    EXPECT_EQ(ReadFile(Beside(".damaged-1")), "one");
    EXPECT_EQ(ReadFile(Beside(".copy.damaged-1")), "other");
}

TEST_F(PreferencesTest, AFullDiskKeepsTheOldFileAndTheChangeWaitsForRoom) {
    Preferences preferences = Open();
    preferences.SetInt("Money", 1);
    preferences.Flush();
    {
        // Twenty bytes are too few for even the checksum line, so each save fails while this
        // lives.
        const FullDisk full(20);
        preferences.SetInt("Money", 2);
        preferences.Flush();
        // A second failure in a row is not logged again, hence the count of 1.
        preferences.Flush();
    }
    EXPECT_EQ(log.Count("were not saved"), 1);
    // Asked only after the limit is lifted, since OnDisk writes files of its own.
    EXPECT_EQ(OnDisk("Money"), 1);
    EXPECT_FALSE(fs::exists(Beside(".new")));

    // No value was set since the failure, so the change must have been kept as unsaved.
    preferences.Flush();
    EXPECT_EQ(OnDisk("Money"), 2);
}

TEST_F(PreferencesTest, AProcessKilledWhileSavingLeavesTheOldOrTheNewWhole) {
    // The letter follows from the number, so a text that belongs to another save than the number
    // is noticed. The length gives the kill a good chance to fall within a write.
    const auto textFor = [](int number) { return std::string(20'000, static_cast<char>('a' + number % 26)); };
    Random dice(7);
    for (int round = 0; round < 60; ++round) {
        // The child tells of each save that it has finished, a byte for each.
        std::array<int, 2> pipeEnds{};
        ASSERT_EQ(pipe(pipeEnds.data()), 0);
        int finished = Open().GetInt("Number").value_or(0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // If the parent dies, the child's next write then fails, and it does not go on saving
            // forever.
            close(pipeEnds[0]);
            Preferences preferences = Open();
            do {
                preferences.SetInt("Number", ++finished);
                preferences.SetString("Text", textFor(finished));
                preferences.Flush();
            } while (write(pipeEnds[1], "+", 1) == 1);
            _exit(1);
        }
        // Once the child is dead no writing end is left, so the loop that counts the bytes comes
        // to an end.
        close(pipeEnds[1]);
        char sign = 0;
        // Waits for the first finished save, so that the kill never comes before the child has
        // begun.
        ASSERT_EQ(read(pipeEnds[0], &sign, 1), 1);
        ++finished;
        usleep(static_cast<useconds_t>(dice.Below(8000)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(pipeEnds[0], &sign, 1) == 1) ++finished;
        close(pipeEnds[0]);

        const Preferences survivor = Open();
        const int number = survivor.GetInt("Number").value_or(0);
        // The child may die after a save but before its byte. Starting from 10 with three bytes
        // read, the file holds 13, or 14 if that happened.
        ASSERT_TRUE(number == finished || number == finished + 1) << number << " after " << finished;
        ASSERT_TRUE(survivor.GetString("Text") == textFor(number));
    }
    // A half-written new file from a killed save must not be reported as damage in any round.
    EXPECT_EQ(log.Count("damaged"), 0);
}

}  // namespace
}  // namespace engine
