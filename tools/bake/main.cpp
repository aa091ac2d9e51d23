/*
 * Reads the command line, bakes the project that the program belongs to and turns the outcome into
 * an exit code. Run takes the options of ProjectOptions, narrows them by the arguments and hands
 * them to Bake, whose mistakes it prints to the error stream. Standard exceptions that escape from
 * there are reported in main.
 */
#include <cstdlib>

#include "ProjectFolder.h"
#include "bake/Steps.h"
#include "bake/checking/Checking.h"
#include "bake/frame/Bake.h"

namespace bake {
namespace {

constexpr const char* usage = R"(usage: bake [--only TEXT] [--skip TEXT]
Bakes content/ and tests/content/ into the folder of this program.
  --only TEXT  do only the jobs with TEXT in their name, such as "Props/Crate"
  --skip TEXT  leave those out, such as "scenery"
VASKOR_BAKE_CACHE may name a folder of results that several working copies share.
)";

BakeOptions ProjectOptions() {
    // Starting from the program's folder makes it unimportant in which folder the command is
    // given.
    const Path built = ProgramFolder();
    const Path project = (built / projectFromProgram).lexically_normal();
    if (!std::filesystem::is_directory(project / "content"))
        throw FatalError("there is no content folder in {}", project.string());
    const char* cache = std::getenv("VASKOR_BAKE_CACHE");
    // `checkVersion` is a checksum of the running program's own file, read through /proc, so it
    // follows changes to the program's code.
    return {
        .trees = {{project / "content", built / "content", "content"},
                  {project / "tests/content", built / "test-content", "tests/content"}},
        .steps = GameSteps(),
        .check = CheckContent,
        .checkVersion = Checksum(ReadFile("/proc/self/exe").value_or("")),
        .cache = cache ? cache : "",
        .onProgress =
            [](const std::string& job, std::size_t number, std::size_t total) {
                fmt::print("[{}/{}] {}\n", number, total, job);
                // Output into a pipe or a file is buffered, so without this the progress would
                // show late.
                std::fflush(stdout);
            },
    };
}

int Run(std::span<char*> arguments) {
    BakeOptions options = ProjectOptions();
    // Options come in pairs after the program's name. For a lone `--skip`, i is 1 and i + 1 equals
    // the size of 2, so the usage is shown. A repeated option replaces the earlier text.
    for (std::size_t i = 1; i < arguments.size(); i += 2) {
        const std::string_view option = arguments[i];
        if (i + 1 == arguments.size() || (option != "--only" && option != "--skip")) {
            fmt::print(stderr, usage);
            return EXIT_FAILURE;
        }
        (option == "--only" ? options.only : options.skip) = arguments[i + 1];
    }
    const std::vector<std::string> mistakes = Bake(options);
    for (const std::string& mistake : mistakes) fmt::print(stderr, "{}\n", mistake);
    if (mistakes.empty()) return EXIT_SUCCESS;
    fmt::print(stderr, "bake: failed with {} mistake(s)\n", mistakes.size());
    return EXIT_FAILURE;
}

}  // namespace
}  // namespace bake

int main(int count, char** arguments) {
    try {
        return bake::Run({arguments, static_cast<std::size_t>(count)});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "bake: %s\n", error.what());
        return EXIT_FAILURE;
    }
}
