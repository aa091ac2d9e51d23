#pragma once

#include <iosfwd>

#include "playtest/Session.h"
#include "playtest/Words.h"

namespace playtest {

/// What a command works with. It raises a `Fault` if it does not hold.
struct Line {
    Session& session;
    World& world;
    Words words;  ///< Those after its name.
    std::ostream& output;

    SceneObject& TakeObject() { return session.Object(words.Take<std::string>()); }
    Vec2 TakePoint() { return Vec2{words.Take<float>(), words.Take<float>()}; }
};

struct Command {
    std::string_view name;
    void (*run)(Line& line);
    bool reachesIn = false;  ///< It does what no player could.
};

/// Raises a `Fault` if there is none of that name.
const Command& FindCommand(std::string_view name);

/// Runs the command named by the next word on the rest of the line, unless it reaches in where that is
/// refused.
void RunCommand(Line& line);

}  // namespace playtest
