#include "engine/base/Files.h"

#include <cstdlib>
#include <fstream>

#include "engine/base/Errors.h"

namespace engine {

std::optional<std::string> ReadFile(const Path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    // On 32-bit Arm a size past the string's reach would be cut, and the file's start taken for all of it.
    if (error || size > std::string().max_size()) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

void WriteFile(const Path& path, std::string_view bytes) {
    std::error_code ignored;  // A folder that cannot be made shows as a file that cannot be written.
    std::filesystem::create_directories(path.parent_path(), ignored);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (!file) throw Fault("cannot write {}", path.string());
}

Path ProgramFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "scratch-XXXXXX";
    if (!mkdtemp(pattern.data())) throw FatalError("cannot make a temporary folder like {}", pattern);
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace engine
