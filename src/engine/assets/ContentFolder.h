#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Files.h"

namespace engine {

/// A folder that assets are read from, by paths such as "scenes/Menu.yaml".
class ContentFolder {
public:
    static constexpr std::string_view manifestName = ".manifest";

    /// The bake's output. Its manifest lists each file with a checksum; a file that is listed but missing or
    /// changed raises a `FatalError` when it is read, as does a missing or damaged manifest here.
    static ContentFolder Baked(Path folder);

    /// Files as they lie. Errors name them as `shownAs`/path.
    static ContentFolder Loose(Path folder, std::string shownAs = {});

    /// As `Baked`, with the checksums by file handed in: a bake that is still under way.
    static ContentFolder Listed(Path folder, std::map<std::string, std::string> files, std::string shownAs);

    /// Lists what is in `folder` now, hidden files apart, so that it can be opened as `Baked`.
    static void WriteManifest(const Path& folder);

    /// `onLookup` is told of every file that `Has` is asked about.
    void Watch(std::function<void(const std::string& file)> onLookup) { watcher = std::move(onLookup); }

    bool Has(const std::string& file) const;
    std::string Read(const std::string& file) const;
    /// In bytes; 0 if it cannot be told.
    std::uintmax_t Size(const std::string& file) const;
    std::string NameForErrors(const std::string& file) const;

private:
    Path root;
    std::string label;
    std::optional<std::map<std::string, std::string>> checksums;
    std::function<void(const std::string& file)> watcher;
};

}  // namespace engine
