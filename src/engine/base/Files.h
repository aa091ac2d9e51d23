#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Path = std::filesystem::path;

/// The file's bytes; none if it is missing or cannot be read.
std::optional<std::string> ReadFile(const Path& path);

/// Replaces the file, making its folders as needed. Raises a `Fault` if the bytes did not all arrive.
void WriteFile(const Path& path, std::string_view bytes);

/// The folder that holds the running program.
Path ProgramFolder();

/// A new empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const Path& Location() const { return path; }

private:
    Path path;
};

}  // namespace engine
