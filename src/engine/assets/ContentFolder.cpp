/*
 * Tells whether a folder has a file and reads it, either as it lies on disk or against a list of
 * checksums. If `checksums` is set, the list alone decides what exists and `Read` compares the
 * bytes with it; if not, the disk decides and no bytes are compared. `WriteManifest` writes the
 * list that `Baked` reads back, so the two must agree on the format.
 */
#include "engine/assets/ContentFolder.h"

#include <set>
#include <sstream>

#include "engine/base/Errors.h"
#include "engine/base/Hash.h"

// The manifest is a checksum of the rest, then a line "<checksum> <path>" for each file.

namespace engine {
namespace {

// `Baked` splits the manifest at this length, so it must be the length of the text that `Checksum`
// gives.
constexpr std::size_t checksumLength = 16;

std::string Checksum(std::string_view bytes) { return Hasher().Add(bytes).Hex(); }

[[noreturn]] void RaiseUnusable(const Path& file, bool present) {
    throw FatalError("the game's content is {}: {} (baking it again will mend that)",
                     present ? "damaged" : "missing", file.string());
}

}  // namespace

ContentFolder ContentFolder::Baked(Path folder) {
    const std::optional<std::string> manifest = ReadFile(folder / manifestName);
    // The size is tested before `substr`, which throws if it starts past the end.
    if (!manifest || manifest->size() < checksumLength ||
        !manifest->starts_with(Checksum(manifest->substr(checksumLength)))) {
        RaiseUnusable(folder / manifestName, manifest.has_value());
    }
    ContentFolder baked = Loose(std::move(folder));
    // Set even if no file is listed: an empty list means that the folder has nothing, while an
    // unset one sends `Has` to the disk.
    auto& checksums = baked.checksums.emplace();
    std::istringstream lines(manifest->substr(checksumLength));
    // A path is read to the end of its line, so "scenes/Main Menu.yaml" keeps its space.
    for (std::string checksum, file; lines >> checksum >> std::ws && std::getline(lines, file);) {
        checksums[file] = checksum;
    }
    return baked;
}

ContentFolder ContentFolder::Loose(Path folder, std::string shownAs) {
    ContentFolder loose;
    loose.root = std::move(folder);
    loose.label = std::move(shownAs);
    return loose;
}

ContentFolder ContentFolder::Listed(Path folder, std::map<std::string, std::string> files,
                                    std::string shownAs) {
    ContentFolder listed = Loose(std::move(folder), std::move(shownAs));
    listed.checksums = std::move(files);
    return listed;
}

void ContentFolder::WriteManifest(const Path& folder) {
    // Sorted, as a directory is walked in no certain order: the same files give the same manifest.
    std::set<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const Path file = entry.path().lexically_relative(folder);
        if (entry.is_regular_file() && !file.string().starts_with('.')) files.insert(file);
    }
    // This newline ends the line of the leading checksum and is hashed with the rest, as `Baked`
    // hashes all that follows that checksum.
    std::string lines = "\n";
    for (const Path& file : files) {
        lines += fmt::format("{} {}\n", Checksum(ReadFile(folder / file).value_or("")), file.string());
    }
    WriteFile(folder / manifestName, Checksum(lines) + lines);
}

bool ContentFolder::Has(const std::string& file) const {
    if (watcher) watcher(file);
    if (checksums) return checksums->contains(file);
    std::error_code ignored;
    return std::filesystem::is_regular_file(root / file, ignored);
}

// With checksums, `file` must be listed, or `at` throws; `Assets` asks `Has` first.
std::string ContentFolder::Read(const std::string& file) const {
    std::optional<std::string> bytes = ReadFile(root / file);
    if (!bytes || (checksums && checksums->at(file) != Checksum(*bytes)))
        RaiseUnusable(root / file, bytes.has_value());
    return std::move(*bytes);
}

std::uintmax_t ContentFolder::Size(const std::string& file) const {
    std::error_code failed;
    const std::uintmax_t bytes = std::filesystem::file_size(root / file, failed);
    // On failure `file_size` gives the largest number, which would sort the file first in
    // `Assets::Preload`; 0 sorts it last.
    return failed ? 0 : bytes;
}

std::string ContentFolder::NameForErrors(const std::string& file) const { return Path(label) / file; }

}  // namespace engine
