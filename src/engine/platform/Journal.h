#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>

#include "engine/base/Files.h"

namespace engine {

/// A JSON-lines file of bounded size. When it is full it becomes NAME.old, in place of the one before.
class Journal {
public:
    static constexpr std::uintmax_t largestSize = 256 * 1024;

    /// With an empty path it keeps nothing.
    explicit Journal(Path location) : path(std::move(location)) {}

    /// A record that cannot be written whole is dropped; the first of a row of such failures is logged.
    void Append(const nlohmann::ordered_json& record);

    /// Makes the file's folder if need be, and tells whether records could go there.
    bool Prepare() const;

private:
    bool AppendLine(std::string_view line) const;

    Path path;
    bool failing = false;
};

}  // namespace engine
