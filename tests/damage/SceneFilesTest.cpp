// Scenes and templates damaged in many ways, as the bake checks them: every mistake must be told as
// "file:line: what to mend", and nothing may crash or hang.

#include <gmock/gmock.h>

#include "bake/checking/Checking.h"
#include "damage/Mutator.h"
#include "support/Stage.h"

namespace bake {
namespace {

struct Written {
    std::string_view folder;
    std::string_view address;  ///< A small one that uses templates, so that a check stays quick.
    int cases;
};

std::ostream& operator<<(std::ostream& out, const Written& written) { return out << written.folder; }

const std::vector<Written> written{
    {"scenes", "Start", 250},
    {"templates", "Props/Keypad", 250},
};

/// Whether it reads "file.yaml:12: what to mend". (A regular expression would recurse once for each letter.)
bool NamesFileAndLine(std::string_view mistake) {
    const std::size_t file = mistake.find(".yaml:");
    if (file == 0 || file == std::string_view::npos) return false;
    if (mistake.substr(0, file).find_first_of(":\n") != std::string_view::npos) return false;
    std::size_t at = file + std::string_view(".yaml:").size();
    const std::size_t digits = at;
    while (at < mistake.size() && mistake[at] >= '0' && mistake[at] <= '9') ++at;
    return at > digits && mistake.substr(at).starts_with(": ") && mistake.size() > at + 2;
}

class DamagedSourceFiles : public ::testing::TestWithParam<Written> {
protected:
    /// The mistakes that the bake finds when the file reads `bytes`, beside the game's baked content.
    std::vector<std::string> Check(const std::string& file, const std::string& bytes) const {
        WriteFile(sources.Location() / file, bytes);
        return CheckContent(
            {ContentFolder::Loose(sources.Location(), "content"), ContentFolder::Baked(baked)}, {file});
    }

    LogRecord log;
    Path baked = ProgramFolder() / "content";
    TemporaryFolder sources;
};

TEST_P(DamagedSourceFiles, AreToldAsFileLineAndMend) {
    const Written& kind = GetParam();
    const std::string file = fmt::format("{}/{}.yaml", kind.folder, kind.address);
    const std::optional<std::string> original = ReadFile(baked / file);
    ASSERT_TRUE(original) << file;
    ASSERT_THAT(Check(file, *original), ::testing::IsEmpty());

    Mutator mutator(DamageSeed(file));
    int mistaken = 0;
    const int cases = DamageCases(kind.cases);
    for (int i = 0; i < cases; ++i) {
        const std::string damaged = mutator.Damage(*original, true);
        std::vector<std::string> mistakes;
        try {
            mistakes = Check(file, damaged);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "damaged copy " << i << ": " << error.what();
        }
        for (const std::string& mistake : mistakes) {
            EXPECT_TRUE(NamesFileAndLine(mistake)) << "damaged copy " << i << ": " << mistake;
        }
        mistaken += mistakes.empty() ? 0 : 1;
    }
    EXPECT_GT(mistaken, cases / 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSourceFiles, ::testing::ValuesIn(written),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace bake
