#include "playtest/Script.h"

#include <istream>

#include "engine/base/Text.h"
#include "playtest/Commands.h"

namespace playtest {
namespace {

void RunLine(Session& session, std::string_view text, std::ostream& output) {
    Line line{session, session.GetWorld(), Words(text), output};
    if (line.words.IsEmpty()) return;
    const Command& command = FindCommand(line.words.TakeRaw());

    // What is stored before the first frame stands for an earlier run of the game.
    const bool prepares = command.name == "store" && line.world.clock.frame == 0;
    if (command.reachesIn && !prepares && session.GetOptions().fingersOnly) {
        throw Fault("'{}' reaches in, which --fingers-only refuses", command.name);
    }
    if (!prepares) session.Begin();
    command.run(line);
    line.words.RequireEnd();
    session.RequireNoFault();
}

}  // namespace

std::optional<std::string> RunScript(Session& session, std::istream& script, std::string_view name,
                                     std::ostream& output) {
    std::string line;
    for (int number = 1; std::getline(script, line); ++number) {
        try {
            RunLine(session, line, output);
        } catch (const std::exception& error) {
            return fmt::format("{}: line {}: {}: {}", name, number, Trim(line), error.what());
        }
    }
    return std::nullopt;
}

}  // namespace playtest
