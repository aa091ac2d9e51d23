#include "playtest/Script.h"

#include <algorithm>
#include <fstream>

#include "engine/base/Text.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

/// Runs the lines of a script and of those that it includes.
class Reader {
public:
    Reader(Session& played, std::ostream& printed) : session(played), output(printed) {}

    /// `file` is where the lines came from, or a name for lines from elsewhere; includes are found beside it.
    std::optional<std::string> Run(std::istream& script, const Path& file) {
        open.push_back(std::filesystem::weakly_canonical(file));
        std::optional<std::string> failure;
        std::string line;
        for (int number = 1; !failure && std::getline(script, line); ++number) {
            try {
                RunLine(line, file);
            } catch (const std::exception& error) {
                failure = fmt::format("{}: line {}: {}: {}", file.string(), number, Trim(line), error.what());
            }
        }
        open.pop_back();
        return failure;
    }

private:
    void RunLine(std::string_view text, const Path& file) {
        Line line{session, session.GetWorld(), Words(text), output};
        if (line.words.IsEmpty()) return;
        if (line.words.Skip("include")) {
            const Path included = file.parent_path() / line.words.Take<std::string>();
            line.words.RequireEnd();
            return Include(included);
        }
        RunCommand(line);
        line.words.RequireEnd();
        session.RequireNoFault();
    }

    void Include(const Path& file) {
        if (std::ranges::find(open, std::filesystem::weakly_canonical(file)) != open.end())
            throw Fault("expected a script that is not already running, found {} again", file.string());
        std::ifstream lines(file);
        if (!lines || std::filesystem::is_directory(file)) throw Fault("cannot read {}", file.string());
        if (const auto failure = Run(lines, file)) throw Fault("{}", *failure);
    }

    Session& session;
    std::ostream& output;
    std::vector<Path> open;  ///< The script that runs, and those that included it.
};

}  // namespace

std::optional<std::string> RunScript(Session& session, std::istream& script, std::string_view name,
                                     std::ostream& output) {
    return Reader(session, output).Run(script, Path(name));
}

}  // namespace playtest
