#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/base/Files.h"

namespace engine {

/// A JSON-lines file of bounded size. When it is full it becomes NAME.old, in place of the one before. Each
/// record starts on a line of its own, and goes only into a plain file that the journal made: a link or
/// anything else at its name is set aside, as `SaveFile` sets aside a damaged file, and so is a file larger
/// than a journal ever grows, unread.
class Journal {
public:
    /// Bytes; the file is rolled before it would grow larger.
    static constexpr std::uintmax_t largestSize = 256 * 1024;

    /// With an empty path it keeps nothing. A journal in a folder of its own sets aside a link, a file or
    /// anything else but a folder that stands at that folder's name.
    explicit Journal(Path location, bool inOwnFolder = false)
        : path(std::move(location)), ownFolder(inOwnFolder) {}

    /// A record that cannot be written whole is dropped; the first of a row of such failures is logged.
    void Append(const nlohmann::ordered_json& record);

    /// Makes the file's folder if need be, and tells whether records could go there.
    bool Prepare() const;

private:
    bool AppendLine(std::string_view line) const;

    Path path;
    bool ownFolder;
    bool failing = false;
};

}  // namespace engine
