// Scenes and templates damaged in many ways, as the bake checks them: every mistake must be told as
// "file:line: what to mend", and nothing may crash or hang.

#include <gmock/gmock.h>

#include <regex>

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

    const std::regex told(R"([^:\n]+\.yaml:[0-9]+: [^\n]+)");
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
            EXPECT_TRUE(std::regex_match(mistake, told)) << "damaged copy " << i << ": " << mistake;
        }
        mistaken += mistakes.empty() ? 0 : 1;
    }
    EXPECT_GT(mistaken, cases / 4);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedSourceFiles, ::testing::ValuesIn(written),
                         ::testing::PrintToStringParamName());

}  // namespace
}  // namespace bake
