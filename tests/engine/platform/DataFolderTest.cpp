// What a hostile or unlucky user may leave in the data folder: links, folders and pipes where the game
// writes, damaged copies, files too large to read, journals cut short in the middle of a line, and a second
// run of the game.

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/base/Hash.h"
#include "engine/platform/Intruders.h"
#include "engine/platform/Journal.h"
#include "engine/platform/OwnFiles.h"
#include "engine/platform/PreferenceFormat.h"
#include "engine/platform/Preferences.h"
#include "support/Stage.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Looks at the name itself and does not follow a link, so a link to nothing still counts as
// existing.
bool Exists(const Path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

// Appends to the file name without a separator: preferences.txt and .copy give
// preferences.txt.copy.
Path Beside(const Path& path, std::string_view suffix) { return Path(path) += suffix; }

// Plants every intruder at each of the four names that a save uses, twenty rounds in all. In each
// round the old value must still load, the new one must be saved, and the intruder must be moved
// aside and not written through.
TEST(DataFolder, PreferencesWriteOnlyTheirOwnFilesWhateverStandsAtTheirNames) {
    const LogRecord log;
    const Clock clock;
    for (const std::string_view name : {"", ".new", ".copy", ".copy.new"}) {
        for (const Intruder intruder : intruders) {
            SCOPED_TRACE(fmt::format("{} at preferences.txt{}", static_cast<int>(intruder), name));
            const TemporaryFolder data;
            const Path path = data.Location() / "preferences.txt";
            // The temporary saves when it is destroyed at the end of this statement, so the file
            // and its copy exist from here on.
            Preferences(clock, path).SetInt("Money", 100);
            // A link to a whole file that is not the game's own must not pass for one.
            const Outside outside(*ReadFile(path));
            // Plant needs a free name. For the two .new names there is nothing to remove, and that
            // is no error.
            fs::remove(Beside(path, name));
            outside.Plant(intruder, Beside(path, name));
            // The log runs on through all rounds, so each round compares with the count at its
            // start.
            const int damaged = log.Count("is damaged");
            {
                Preferences preferences(clock, path);
                EXPECT_EQ(preferences.GetInt("Money"), 100);
                preferences.SetInt("Money", 120);
            }
            EXPECT_TRUE(outside.Untouched());
            // The number goes after the whole name, as in preferences.txt.copy.damaged-1.
            EXPECT_TRUE(IsLike(intruder, Beside(path, fmt::format("{}.damaged-1", name))));
            EXPECT_EQ(log.Count("is damaged"), damaged + 1);
            EXPECT_TRUE(IsPlainFile(path));
            EXPECT_TRUE(IsPlainFile(Beside(path, ".copy")));
            // The names used while saving must be free again, whether or not an intruder stood
            // there.
            EXPECT_FALSE(Exists(Beside(path, ".new")));
            EXPECT_FALSE(Exists(Beside(path, ".copy.new")));

            // The copy is a real second copy again, and stands in for a torn file.
            EXPECT_EQ(ReadFile(Beside(path, ".copy")), ReadFile(path));
            WriteFile(path, "torn");
            // The file itself is torn now, so 120 can come only from the copy.
            EXPECT_EQ(Preferences(clock, path).GetInt("Money"), 120);
            EXPECT_TRUE(outside.Untouched());
        }
    }
}

TEST(DataFolder, ADamagedCopyIsSetAsideOnceAndOneThatOnlyLagsIsReplaced) {
    const LogRecord log;
    const Clock clock;
    const TemporaryFolder data;
    const Path path = data.Location() / "preferences.txt";
    const Path copy = Beside(path, ".copy");
    Preferences(clock, path).SetInt("Money", 1);
    // A whole and valid copy that is merely one save behind, for the first case below.
    const std::string older = *ReadFile(copy);
    Preferences(clock, path).SetInt("Money", 2);
    const std::string good = *ReadFile(path);

    const struct {
        std::string bytes;
        bool damaged;
    } cases[] = {
        {older, false},
        {"torn", true},
        {good.substr(0, good.size() - 2), true},
        {"", true},
    };
    int setAside = 0;
    for (const auto& [bytes, damaged] : cases) {
        SCOPED_TRACE(bytes);
        WriteFile(copy, bytes);
        const int logged = log.Count("is damaged");
        // The first load repairs the copy without any change of a value, and the second must find
        // nothing left to do. Otherwise the log would count two damages.
        EXPECT_EQ(Preferences(clock, path).GetInt("Money"), 2);
        EXPECT_EQ(Preferences(clock, path).GetInt("Money"), 2);
        EXPECT_EQ(ReadFile(copy), good);
        EXPECT_EQ(log.Count("is damaged"), logged + (damaged ? 1 : 0));
        if (damaged) {
            // Counts up only for damaged cases, so the three of them give .damaged-1 to
            // .damaged-3, and the copy that lagged leaves no file behind.
            EXPECT_EQ(ReadFile(Beside(copy, fmt::format(".damaged-{}", ++setAside))), bytes);
        }
    }
    EXPECT_FALSE(Exists(Beside(copy, fmt::format(".damaged-{}", setAside + 1))));
}

// An ordered object keeps its keys as written, so the text can be compared with the journal's file
// byte for byte.
std::string Line(const nlohmann::ordered_json& record) { return record.dump() + '\n'; }

// A journal that ends in the middle of a line loses that tail, back to the last line break, before
// the next record is added. Without this, the half record and the new one would share a line and
// both be unreadable.
TEST(DataFolder, EachJournalRecordStartsOnALineOfItsOwn) {
    const std::string whole = Line({{"event", "Whole"}});
    const std::string half = R"({"event":"Ha)";
    const struct {
        std::string before;
        std::string kept;
    } cases[] = {
        {"", ""},
        {half, ""},
        {whole, whole},
        {whole + half, whole},
        {whole + whole + std::string(10'000, 'x'), whole + whole},
    };
    for (const auto& [before, kept] : cases) {
        SCOPED_TRACE(before.substr(0, 40));
        const TemporaryFolder data;
        const Path path = data.Location() / "analytics-flat.jsonl";
        WriteFile(path, before);
        Journal journal(path);
        journal.Append({{"event", "Next"}});
        journal.Append({{"event", "Last"}});
        EXPECT_EQ(ReadFile(path), kept + Line({{"event", "Next"}}) + Line({{"event", "Last"}}));
    }
}

TEST(DataFolder, AJournalWritesOnlyAPlainFileOfItsOwn) {
    const LogRecord log;
    // Four bytes short of the limit, while the record to come takes 17, so the first Append must
    // move this file to .old.
    const std::string full = std::string(Journal::largestSize - 5, 'x') + '\n';
    for (const bool rotating : {false, true}) {
        for (const Intruder intruder : intruders) {
            SCOPED_TRACE(
                fmt::format("{} at the {} file", static_cast<int>(intruder), rotating ? "old" : "new"));
            const TemporaryFolder data;
            const Path path = data.Location() / "analytics-flat.jsonl";
            const Path planted = rotating ? Beside(path, ".old") : path;
            const Outside outside(Line({{"event", "Outside"}}));
            // The journal's own file is full here and the intruder waits at .old, where the full
            // file has to go.
            if (rotating) WriteFile(path, full);
            outside.Plant(intruder, planted);

            Journal journal(path);
            journal.Append({{"event", "Next"}});
            EXPECT_TRUE(outside.Untouched());
            EXPECT_TRUE(IsLike(intruder, Beside(planted, ".damaged-1")));
            EXPECT_TRUE(IsPlainFile(path));
            // Holds the new record alone: neither the outside line nor the full file's text was
            // carried over.
            EXPECT_EQ(ReadFile(path), Line({{"event", "Next"}}));
            if (rotating) {
                // The full file took the place of the intruder at .old, with nothing lost.
                EXPECT_EQ(ReadFile(planted), full);
            }
        }
    }
    EXPECT_EQ(log.Count("cannot write"), 0);
}

TEST(DataFolder, AJournalInAFolderOfItsOwnSetsAsideWhateverElseStandsAtThatFoldersName) {
    const LogRecord log;
    // Beside the intruders, the folder is also a link to a whole folder outside, and a file of the user's.
    constexpr int linkToFolder = intruders.size();
    constexpr int file = linkToFolder + 1;
    // Rounds 0 to 4 plant the intruders, 5 the link to a folder, and 6 the user's file.
    for (int intruder = 0; intruder <= file; ++intruder) {
        SCOPED_TRACE(intruder);
        const TemporaryFolder data;
        const Outside outside(Line({{"exception", "outside"}}));
        const Path folder = data.Location() / "reports";
        if (intruder == linkToFolder) {
            fs::create_directory_symlink(outside.Folder(), folder);
        } else if (intruder == file) {
            WriteFile(folder, "the user's");
        } else {
            outside.Plant(intruders.at(intruder), folder);
        }
        const Path planted = Beside(folder, ".damaged-1");
        Journal reports(folder / "crashes.jsonl", true);
        reports.Append({{"exception", "kept"}});
        EXPECT_TRUE(outside.Untouched());
        // The link is not followed, so a link to a folder would fail here; the journal must have
        // made a real one.
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder)));
        EXPECT_EQ(ReadFile(folder / "crashes.jsonl"), Line({{"exception", "kept"}}));
        if (intruder == linkToFolder) {
            // The link itself was moved aside, and still points where it did.
            EXPECT_EQ(fs::read_symlink(planted), outside.Folder());
        } else if (intruder == file) {
            EXPECT_EQ(ReadFile(planted), "the user's");
        } else if (intruders.at(intruder) == Intruder::folder) {
            // A real folder is the journal's, whatever else it holds.
            EXPECT_FALSE(Exists(planted));
            EXPECT_TRUE(IsLike(Intruder::folder, folder));
        } else {
            EXPECT_TRUE(IsLike(intruders.at(intruder), planted));
        }
    }
    EXPECT_EQ(log.Count("cannot write"), 0);
}

/// As `SaveFile` seals its text, so that only the size tells this file from one that the game wrote.
std::string Sealed(std::string_view text) { return fmt::format("{}\n{}", Hasher().Add(text).Hex(), text); }

TEST(DataFolder, APreferencesFileLargerThanALoadReadsIsSetAsideUnreadAndNoneIsWritten) {
    const LogRecord log;
    const Clock clock;
    // The seal is right and the filler alone exceeds the limit, so a load that read this file
    // would accept it and show 50 for Money.
    const std::string large =
        Sealed(EncodePreferences({{"Money", 50}, {"Filler", std::string(SaveFile::largestSize, 'x')}}));
    for (const std::string_view name : {"", ".copy"}) {
        SCOPED_TRACE(name);
        const TemporaryFolder data;
        const Path path = data.Location() / "preferences.txt";
        Preferences(clock, path).SetInt("Money", 100);
        WriteFile(Beside(path, name), large);
        {
            Preferences preferences(clock, path);
            EXPECT_EQ(preferences.GetInt("Money"), 100);
            EXPECT_FALSE(preferences.Has("Filler"));
        }
        // Set aside whole, not cut to the size that a load reads.
        EXPECT_EQ(ReadFile(Beside(path, fmt::format("{}.damaged-1", name))), large);
        EXPECT_EQ(ReadFile(Beside(path, ".copy")), ReadFile(path));

        // Nor does the game write one: the change waits, and the file stays as it was.
        const std::optional<std::string> before = ReadFile(path);
        // Taken anew in each round, since the failure of the first round stays in the log.
        const int failures = log.Count("were not saved");
        {
            Preferences preferences(clock, path);
            preferences.SetString("Filler", std::string(SaveFile::largestSize, 'x'));
            preferences.Flush();
            EXPECT_EQ(log.Count("were not saved"), failures + 1);
            // Without this, the destructor would try to save the oversized text once more.
            preferences.Delete("Filler");
        }
        EXPECT_EQ(ReadFile(path), before);
        EXPECT_EQ(Preferences(clock, path).GetInt("Money"), 100);
    }
}

TEST(DataFolder, AJournalLargerThanItEverGrowsIsSetAsideUnreadAndYearsOfRecordsNeverMakeOne) {
    const LogRecord log;
    const TemporaryFolder data;
    const Path path = data.Location() / "analytics-flat.jsonl";
    // Made of valid lines, so that nothing but the size can count as damage.
    std::string large;
    while (large.size() <= Journal::largestSize) large += Line({{"event", "Large"}});
    WriteFile(path, large);
    Journal journal(path);
    journal.Append({{"event", "Next"}});
    EXPECT_EQ(ReadFile(Beside(path, ".damaged-1")), large);
    EXPECT_EQ(ReadFile(path), Line({{"event", "Next"}}));

    const nlohmann::ordered_json record{{"event", "Long"}, {"text", std::string(1000, 'x')}};
    // Each record takes 1027 bytes with its line break. Five times the limit makes the journal
    // start a new file several times over.
    for (std::uintmax_t written = 0; written < 5 * Journal::largestSize; written += Line(record).size()) {
        journal.Append(record);
    }
    EXPECT_LE(fs::file_size(path), Journal::largestSize);
    // Only whole long records remain. The first file to be moved there also held the 17 bytes of
    // the Next record, so a later one must have replaced it.
    EXPECT_EQ(fs::file_size(Beside(path, ".old")) % Line(record).size(), 0);
    EXPECT_FALSE(Exists(Beside(path, ".damaged-2")));
    EXPECT_EQ(log.Count("is damaged"), 1);
}

TEST(DataFolder, IsHeldByOneRunAtATimeAndLetGoOfWhenThatOneIsKilled) {
    const Clock clock;
    const TemporaryFolder data;
    const Path folder = data.Location() / "saves";
    // Tries to take the lock and reports whether that failed. If it succeeds, the lock is let go
    // at the end of the try block, so the question itself leaves the folder free.
    const auto refused = [&] {
        try {
            const DataFolderLock second(folder);
        } catch (const DataFolderInUse& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr(folder.string() + " is in use"));
            return true;
        }
        return false;
    };
    {
        const DataFolderLock first(folder);
        Preferences(clock, folder / "preferences.txt").SetInt("Money", 100);
        const std::string before = Listing(data.Location());
        EXPECT_TRUE(refused());
        // The listing holds sizes and times of change, so even a rewrite with the same bytes by
        // the refused run would show.
        EXPECT_EQ(Listing(data.Location()), before);
    }
    EXPECT_FALSE(refused());

    // Another process that holds it, until it is killed.
    std::array<int, 2> pipeEnds{};
    ASSERT_EQ(pipe(pipeEnds.data()), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            const DataFolderLock held(folder);
            // The byte is sent only once the lock is held. Then the child sleeps, still holding
            // it, until the signal.
            if (write(pipeEnds[1], "+", 1) == 1) pause();
        } catch (...) {
            // Leaves by _exit, as the child must not run the parent's destructors, which would
            // delete the shared temporary folder, nor go on with the tests.
            _exit(2);  // The parent hears nothing, and fails.
        }
        _exit(1);
    }
    // With its own writing end open, the parent would wait forever for a child that ended without
    // a byte.
    close(pipeEnds[1]);
    char sign = 0;
    ASSERT_EQ(read(pipeEnds[0], &sign, 1), 1);
    EXPECT_TRUE(refused());
    // This signal cannot be caught, so no destructor in the child lets go of the lock; the system
    // has to.
    kill(child, SIGKILL);
    // Waits until the child is really gone; asking sooner could find the lock still held.
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    EXPECT_FALSE(refused());
}

}  // namespace
}  // namespace engine
