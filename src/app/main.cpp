#include <csignal>
#include <cstdlib>
#include <vector>

#include <SDL.h>

#include "app/Play.h"
#include "engine/base/Heap.h"
#include "engine/base/Log.h"
#include "engine/platform/OwnFiles.h"

namespace {

/// A second start may have no terminal to say it in, and its window never opens.
void ShowInBox(const engine::DataFolderInUse& error) {
    const std::string text = fmt::format("{}.\n\nПапка {} уже занята другой запущенной игрой.", error.what(),
                                         error.folder.string());
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "The Vaskor 24", text.c_str(), nullptr);
}

}  // namespace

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
        if (const auto* inUse = dynamic_cast<const engine::DataFolderInUse*>(&error)) ShowInBox(*inUse);
        return EXIT_FAILURE;
    }
}
