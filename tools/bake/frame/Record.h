#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "bake/Prelude.h"

namespace bake {

std::string Checksum(std::string_view bytes);

/// Stands for the checksum of a file that is not there.
inline constexpr std::string_view absent = "-";

/// Something that a job looked at.
struct Input {
    enum class Kind : char { source = 's', listing = 'l', baked = 'b', system = 'm' };

    Kind kind;
    std::string name;

    auto operator<=>(const Input&) const = default;
};

/// What a job read and wrote, each with its checksum.
struct Record {
    /// An empty record for text that `ToText` did not write, or that was cut short.
    static Record FromText(const std::string& text);
    std::string ToText() const;

    std::string code;
    std::string essence;  ///< See `Job::WriteUnlessKnown`.
    std::map<Input, std::string> inputs;
    std::map<std::string, std::string> outputs;
};

}  // namespace bake
