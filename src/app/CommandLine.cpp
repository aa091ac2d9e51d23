/*
 * Reads the arguments in one pass from left to right, starting from the defaults and changing what
 * each option names. An option with a value takes up the argument after it, and a window size is
 * checked on both sides before either is stored. The first argument that does not fit ends the
 * pass with a FatalError, so the caller gets a whole result or none.
 */
#include "app/CommandLine.h"

#include "engine/base/Errors.h"
#include "engine/base/Text.h"

namespace app {
namespace {

using engine::FatalError;

constexpr int shortestSide = 200;
constexpr int longestSide = 8192;

std::optional<int> ParseSide(std::string_view text) {
    const std::optional<int> side = engine::ParseNumber<int>(text);
    // An empty optional compares as less than a number, so text that is no number fails here like
    // one out of range.
    return side >= shortestSide && side <= longestSide ? side : std::nullopt;
}

void ParseSize(std::string_view text, engine::WindowOptions& window) {
    const std::size_t cross = text.find('x');
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = cross == std::string_view::npos ? std::nullopt : ParseSide(text.substr(cross + 1));
    if (!width || !height) {
        throw FatalError("\"{}\" is no size: write one like 1280x720, each side from {} to {}", text,
                         shortestSide, longestSide);
    }
    window.width = *width;
    window.height = *height;
}

/// In a file of its own, which `play --help` shows without a build.
constexpr std::pair<std::string_view, std::string_view> helpTexts[] = {
#include "Help.inc"
};

}  // namespace

const std::string_view CommandLine::usage = helpTexts[0].second;

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        const auto takeValue = [&] {
            // Moves the loop itself on, so that the value is not read again as an argument of its
            // own.
            ++i;
            if (i == arguments.size() || arguments[i].empty()) throw FatalError("{} needs a value", argument);
            return arguments[i];
        };
        if (argument == "--size") {
            ParseSize(takeValue(), line.window);
        } else if (argument == "--fullscreen") {
            line.window.fullScreen = true;
        } else if (argument == "--data") {
            line.dataFolder = takeValue();
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument.starts_with('-') || !line.deepLink.empty()) {
            // A second bare argument ends up here too, as there is room for one link.
            throw FatalError("\"{}\" is not understood; --help lists what is", argument);
        } else {
            line.deepLink = argument;
        }
    }
    return line;
}

}  // namespace app
