#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

#include "game/Prelude.h"
#include "playtest/Script.h"
#include "support/Stage.h"

namespace game {

/// The whole game with its baked content, driven by scripts (docs/playtest.md) and looked into directly.
/// A test that needs neither a table of cases nor the log is better written as a `.play` file.
class GameTest : public ::testing::Test {
protected:
    GameTest() { Restart(); }

    /// Quits and starts again, with what was saved.
    void Restart() {
        session.reset();
        options.dataFolder = data->Location();
        session.emplace(options);
    }

    /// Starts again with nothing saved.
    void Reinstall() {
        session.reset();
        data.emplace();
        Restart();
    }

    /// What went wrong, or "" if every line held.
    std::string Try(const std::string& script) {
        std::istringstream lines(script);
        output.str("");
        return playtest::RunScript(*session, lines, "script", output).value_or("");
    }

    /// Fails the test unless every line holds. Returns what the script printed.
    std::string Play(const std::string& script) {
        EXPECT_EQ(Try(script), "");
        return output.str();
    }

    template <class First, class... Rest>
    std::string Play(fmt::format_string<First, Rest...> script, First&& first, Rest&&... rest) {
        return Play(fmt::format(script, std::forward<First>(first), std::forward<Rest>(rest)...));
    }

    /// Each event of a back-end's file, as its name and its one parameter: "Read_Letter Letter_Number 4".
    std::vector<std::string> Events(std::string_view file, const std::string& parameters) const {
        const std::regex event(R"re("event":"([^"]+)".*"parameters":)re" + parameters);
        const std::string text = ReadFile(data->Location() / file).value_or("");
        std::vector<std::string> found;
        for (std::sregex_iterator match(text.begin(), text.end(), event); match != std::sregex_iterator();
             ++match)
            found.push_back(match->format("$1 $2 $3"));
        return found;
    }

    /// The same from the back-end that takes a list.
    std::vector<std::string> FlatEvents() const {
        return Events("analytics-flat.jsonl", R"re(\[\{"name":"(\w+)","value":([^}]+)\}\])re");
    }

    World& GetWorld() { return session->GetWorld(); }
    SceneObject& Object(std::string_view pathEnd) const { return session->Object(pathEnd); }

    LogRecord log;
    playtest::Options options;  ///< For the next start.
    std::optional<TemporaryFolder> data{std::in_place};
    std::optional<playtest::Session> session;

private:
    std::ostringstream output;
};

}  // namespace game
