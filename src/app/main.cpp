#include <csignal>
#include <cstdlib>
#include <vector>

#include "app/Play.h"
#include "engine/base/Heap.h"
#include "engine/base/Log.h"

int main(int count, char** arguments) {
    engine::PrepareHeap();
    // A limit on file sizes, or a closed pipe behind the log, is a failed write and no reason to die.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);
    try {
        const auto commandLine =
            app::CommandLine::Parse(std::vector<std::string_view>(arguments + 1, arguments + count));
        if (commandLine.help) {
            fmt::print("{}", app::CommandLine::usage);
        } else {
            app::Play(commandLine);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        engine::LogError("{}", error.what());
        return EXIT_FAILURE;
    }
}
