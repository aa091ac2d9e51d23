// The preferences file damaged in many ways: on the disk as a whole, and in its text under a checksum that
// still holds. The game must start on it soundly, with the last good values or with what the text says.

#include <cmath>
#include <limits>

#include "damage/Mutator.h"
#include "engine/base/Hash.h"
#include "engine/platform/Preferences.h"
#include "support/GameTest.h"

namespace engine {
namespace {

/// What the game keeps, as a player who has played a while would have it.
const PreferenceMap played{
    {"Max FPS", 60},
    {"Counter FPS Number State", 1},
    {"Camera Sensitivity", 1.5F},
    {"Shot Button State", 1},
    {"Graphics Number", 1},
    {"Pixelization Graphics State", 1},
    {"Resolution Scale", 0.75F},
    {"Language Number", 1},
    {"Amount Money", 120},
    {"Level Number", 2},
    {"Amount Health", 80},
    {"Amount Medkit", 1},
    {"Amount Revolver", 1},
    {"Amount Revolver Bullets", 6},
    {"Amount Lighter Charge", 0.5F},
    {"Amount Inventory Slots", 8},
    {"Amount Inventory Closed Slots", 2},
    {"Difficulty Level Number", 1},
    {"Amount Unlocked Difficulty Levels", 2},
    {"Right Item Saved Name", std::string("Revolver")},
    {"Left Item Saved Name", std::string("Lighter")},
    {"Chapter 1 Player Timer Seconds", 123.5F},
    {"Stop Watching Get Money Container Minutes", 3},
    {"Amount Cases Found", 2},
    {"Opened Case 1", 1},
    {"Taked Money In Case 1", 1},
};

/// The bytes of a preferences file, as `SaveFile` seals a text.
std::string Sealed(std::string_view text) { return fmt::format("{}\n{}", Hasher().Add(text).Hex(), text); }

/// How a file was damaged.
enum class Damage : std::uint8_t {
    bytes,  ///< Anywhere, so that the checksum fails.
    text,   ///< Under a checksum that holds, as if damaged before it was sealed.
    both,   ///< The file and its copy.
};

struct Damaged {
    Damage how;
    std::string file;
    std::string copy;
};

Damaged DamageFiles(Mutator& mutator, int number) {
    const std::string good = Sealed(EncodePreferences(played));
    const auto how = static_cast<Damage>(number % 3);
    switch (how) {
        case Damage::bytes: return {how, mutator.Damage(good, true), good};
        case Damage::text: return {how, Sealed(mutator.Damage(EncodePreferences(played), true)), good};
        case Damage::both: return {how, mutator.Damage(good, true), mutator.Damage(good, true)};
    }
    return {};
}

/// A value as the file would spell it, so that not-a-number compares equal to itself.
std::string Spelled(const std::string& key, const std::optional<Preference>& value) {
    return value ? EncodePreferences({{key, *value}}) : "none";
}

std::optional<Preference> Read(const Preferences& preferences, const std::string& key,
                               const Preference& like) {
    return std::visit(
        [&]<class T>(const T&) -> std::optional<Preference> {
            if constexpr (std::same_as<T, int>) return preferences.GetInt(key);
            if constexpr (std::same_as<T, float>) return preferences.GetFloat(key);
            if constexpr (std::same_as<T, std::string>) return preferences.GetString(key);
        },
        like);
}

TEST(DamagedPreferences, GiveTheLastGoodValuesOrWhatTheTextSays) {
    LogRecord log;
    const Clock clock;
    Mutator mutator(DamageSeed("preferences"));
    const int cases = DamageCases(300);
    int fromCopy = 0;
    for (int i = 0; i < cases; ++i) {
        SCOPED_TRACE(fmt::format("damaged copy {}", i));
        const Damaged damaged = DamageFiles(mutator, i);
        const TemporaryFolder data;
        const Path path = data.Location() / "preferences.txt";
        WriteFile(path, damaged.file);
        WriteFile(Path(path) += ".copy", damaged.copy);

        // What each reading must give: the file's values if it is whole, else the copy's, else none.
        const auto readable = [](const std::string& bytes) -> std::optional<PreferenceMap> {
            const std::size_t end = bytes.find('\n');
            if (end == std::string::npos || Sealed(bytes.substr(end + 1)) != bytes) return std::nullopt;
            return DecodePreferences(std::string_view(bytes).substr(end + 1));
        };
        const std::optional<PreferenceMap> ownValues = readable(damaged.file);
        const PreferenceMap expected = ownValues.value_or(readable(damaged.copy).value_or(PreferenceMap()));
        fromCopy += ownValues ? 0 : 1;
        {
            Preferences preferences(clock, path);
            for (const auto& [key, value] : played) {
                const auto found = expected.find(key);
                const std::optional<Preference> wanted =
                    found == expected.end() ? std::nullopt : std::optional(found->second);
                EXPECT_EQ(Spelled(key, Read(preferences, key, wanted.value_or(value))), Spelled(key, wanted));
            }
            preferences.SetInt("After", i);
        }
        // A damaged file is kept aside, and what follows is written soundly.
        if (!ownValues) {
            EXPECT_EQ(ReadFile(Path(path) += ".damaged-1"), damaged.file);
        }
        EXPECT_EQ(Preferences(clock, path).GetInt("After"), i);
    }
    EXPECT_GT(fromCopy, cases / 2);
}

}  // namespace
}  // namespace engine

namespace game {
namespace {

class DamagedPreferencesGame : public GameTest {
protected:
    /// Start, the menu and a level, each for a moment, with nothing gone wrong on the way.
    void PlayThroughToTheTestRoom() {
        Play(R"(frames 30
                load Menu
                frames 30
                load "Test Room"
                frames 30
                expect PlayerInventory.amountHealth >= 0)");
    }
};

TEST_F(DamagedPreferencesGame, StartsSoundlyOnADamagedFile) {
    Mutator mutator(DamageSeed("preferences in the game"));
    const int cases = DamageCases(12);
    for (int i = 0; i < cases; ++i) {
        SCOPED_TRACE(fmt::format("damaged copy {}", i));
        const Damaged damaged = DamageFiles(mutator, i);
        Reinstall();
        session.reset();
        const Path path = data->Location() / "preferences.txt";
        WriteFile(path, damaged.file);
        WriteFile(Path(path) += ".copy", damaged.copy);
        Restart();
        PlayThroughToTheTestRoom();
    }
}

TEST_F(DamagedPreferencesGame, StartsSoundlyOnOutlandishValues) {
    constexpr float most = std::numeric_limits<float>::max();
    // A 1 switches a setting on, so that the float beside it is used: not a number, and then zero.
    const std::vector<int> wholes{
        1, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), -1, 0, 1, 2};
    const std::vector<float> floats{std::nanf(""),
                                    std::numeric_limits<float>::infinity(),
                                    -most,
                                    most,
                                    -1,
                                    0,
                                    std::numeric_limits<float>::denorm_min()};
    std::string endless;
    for (int i = 0; i < 5000; ++i) endless += "Ж";
    const std::vector<std::string> texts{"", endless, "Revolver\n\"", "../../Revolver"};
    // Every key of one type takes the same extreme, and each extreme has a run of its own.
    for (std::size_t extreme = 0; extreme < floats.size(); ++extreme) {
        SCOPED_TRACE(fmt::format("extreme {}", extreme));
        Reinstall();
        session.reset();
        {
            const Clock clock;
            Preferences preferences(clock, data->Location() / "preferences.txt");
            for (const auto& [key, value] : played) {
                std::visit(
                    [&]<class T>(const T&) {
                        if constexpr (std::same_as<T, int>)
                            preferences.SetInt(key, wholes[extreme % wholes.size()]);
                        if constexpr (std::same_as<T, float>) preferences.SetFloat(key, floats[extreme]);
                        if constexpr (std::same_as<T, std::string>)
                            preferences.SetString(key, texts[extreme % texts.size()]);
                    },
                    value);
            }
        }
        Restart();
        PlayThroughToTheTestRoom();
    }
}

}  // namespace
}  // namespace game
