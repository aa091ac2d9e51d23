/*
 * Runs one script against a game session and reports the outcome by a message and the exit code.
 * The arguments become the session's options, the script is opened, and only then is the session
 * built and the script run on it. Failures travel as text, either returned or taken from an
 * exception, and the session is already gone when that text is printed.
 */
#include <fstream>
#include <iostream>
#include <limits>
#include <span>

#include "engine/base/Heap.h"
#include "engine/base/Text.h"
#include "playtest/Script.h"

namespace playtest {
namespace {

constexpr std::string_view usage =
    "usage: playtest [--data DIR] [--language ru|en] [--fps N] [--seed N] [--size WxH] [--draw] "
    "[--fingers-only] [--record FILE.wav] [--hash-every N] SCRIPT|-";

// The type follows from the bounds, so a plain 1 and 1000 ask for an int. Both bounds are
// themselves allowed.
template <class Number>
Number NumberFrom(std::string_view text, Number least, Number most) {
    const std::optional<Number> number = ParseNumber<Number>(text);
    if (!number || *number < least || *number > most) {
        throw FatalError("expected a number from {} to {}, found '{}'", least, most, text);
    }
    return *number;
}

void ReadOption(Options& options, std::string_view name, std::string_view value) {
    constexpr int longestSide = 8192;
    if (name == "--data") {
        options.dataFolder = value;
    } else if (name == "--record") {
        options.record = value;
    } else if (name == "--language") {
        options.language = value;
    } else if (name == "--fps") {
        options.framesPerSecond = NumberFrom(value, 1, 1000);
    } else if (name == "--hash-every") {
        // 0 is refused here; leaving the option out is what keeps the hashes off.
        options.hashEvery = NumberFrom(value, 1, std::numeric_limits<int>::max());
    } else if (name == "--seed") {
        options.seed = NumberFrom<std::uint64_t>(value, 0, UINT64_MAX);
    } else if (const std::size_t cross = value.find('x');
               name == "--size" && cross != std::string_view::npos) {
        // For 1280x720 the x is at index 4, which leaves 1280 before it and 720 after it.
        options.width = NumberFrom(value.substr(0, cross), 1, longestSide);
        options.height = NumberFrom(value.substr(cross + 1), 1, longestSide);
    } else {
        throw FatalError("{}", usage);
    }
}

/// What went wrong, if anything.
std::optional<std::string> Run(std::span<char*> arguments) {
    Options options;
    std::string scriptName;
    for (std::size_t i = 1; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        if (argument == "--draw") {
            options.draw = true;
        } else if (argument == "--fingers-only") {
            options.fingersOnly = true;
        } else if (argument.starts_with("--") && i + 1 < arguments.size()) {
            // Moves past the value as well as the name. An option that comes last has no value to
            // take and ends in the usage.
            ReadOption(options, argument, arguments[++i]);
        } else if (scriptName.empty() && !argument.starts_with("--")) {
            // A lone - gets here as a script name, because only two dashes mark an option. A
            // second name ends in the usage.
            scriptName = argument;
        } else {
            return std::string(usage);
        }
    }
    if (scriptName.empty()) return std::string(usage);

    // For - the state of this stream is ignored, since standard input is read instead. Directories
    // need their own test because opening one as a file can succeed.
    std::ifstream file(scriptName);
    if (scriptName != "-" && (!file || std::filesystem::is_directory(scriptName)))
        return "cannot read " + scriptName;
    Session session(std::move(options));
    std::optional<std::string> failure =
        RunScript(session, scriptName == "-" ? std::cin : file, scriptName, std::cout);
    // Also after a failure: what was heard up to it may tell why.
    session.SaveRecording();
    return failure;
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) {
    engine::PrepareHeap();
    // Unbuffered, so that what a script prints keeps its place among the log's lines and survives a kill.
    std::cout << std::unitbuf;
    std::optional<std::string> failure;
    try {
        failure = playtest::Run({argv, static_cast<std::size_t>(argc)});
    } catch (const std::exception& error) {
        failure = error.what();
    }
    // Only now, after all that the game logs as it ends, so that this is the last line.
    if (failure) std::cout << *failure << '\n';
    return failure ? 1 : 0;
}
