#pragma once

#include <sys/stat.h>

#include <set>

#include <fmt/format.h>

#include "engine/base/Files.h"

namespace engine {

/// What a hostile or unlucky user may leave where the game writes.
enum class Intruder : std::uint8_t {
    linkToFile,     ///< A link to a file outside the data folder.
    linkToNothing,  ///< A link to a name outside that nothing holds yet.
    folder,         ///< A folder, with a file in it.
    pipe,           ///< A named pipe, which would block a reader.
    hardLink,       ///< Another name of a file outside.
};

constexpr std::array<Intruder, 5> intruders{Intruder::linkToFile, Intruder::linkToNothing, Intruder::folder,
                                            Intruder::pipe, Intruder::hardLink};

/// A folder outside the data folder that links point into, and what it held at first.
class Outside {
public:
    explicit Outside(std::string_view bytes) : bytes(bytes) { WriteFile(Target(), bytes); }

    Path Folder() const { return folder.Location(); }
    Path Target() const { return folder.Location() / "target"; }

    /// Puts the intruder at the path, which must be free.
    void Plant(Intruder intruder, const Path& path) const {
        namespace fs = std::filesystem;
        switch (intruder) {
            case Intruder::linkToFile: fs::create_symlink(Target(), path); break;
            case Intruder::linkToNothing: fs::create_symlink(folder.Location() / "nothing", path); break;
            case Intruder::folder: WriteFile(path / "kept", "the user's"); break;
            case Intruder::pipe: mkfifo(path.c_str(), 0600); break;
            case Intruder::hardLink: fs::create_hard_link(Target(), path); break;
        }
    }

    /// True while nothing was written there: the target as it was, and nothing beside it.
    bool Untouched() const {
        std::set<Path> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Location()))
            names.insert(entry.path());
        return names == std::set<Path>{Target()} && ReadFile(Target()) == bytes;
    }

private:
    TemporaryFolder folder;
    std::string bytes;
};

/// What is in a folder and below it: each name with its size and the time of its last change, to show that
/// nothing was written there.
inline std::string Listing(const Path& folder) {
    std::string listing;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        listing +=
            fmt::format("{} {} {}\n", entry.path().string(), entry.is_regular_file() ? entry.file_size() : 0,
                        entry.last_write_time().time_since_epoch().count());
    }
    return listing;
}

/// The same kind of thing as the intruder: a link, a folder, a pipe or another name of the file outside.
inline bool IsLike(Intruder intruder, const Path& path) {
    namespace fs = std::filesystem;
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(path, ignored).type();
    switch (intruder) {
        case Intruder::linkToFile:
        case Intruder::linkToNothing: return type == fs::file_type::symlink;
        case Intruder::folder:
            return type == fs::file_type::directory && ReadFile(path / "kept") == "the user's";
        case Intruder::pipe: return type == fs::file_type::fifo;
        case Intruder::hardLink:
            return type == fs::file_type::regular && fs::hard_link_count(path, ignored) == 2;
    }
    return false;
}

}  // namespace engine
