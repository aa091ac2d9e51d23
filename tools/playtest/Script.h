#pragma once

#include <iosfwd>
#include <optional>

#include "playtest/Session.h"

namespace playtest {

/// Runs a script's lines in order; what they print goes to `output`. Returns what went wrong on the first
/// line that did not hold, as "name: line N: its text: expected ..., found ...", or none if all held.
/// `name` is the script's file, beside which `include` finds the scripts that it runs.
std::optional<std::string> RunScript(Session& session, std::istream& script, std::string_view name,
                                     std::ostream& output);

}  // namespace playtest
