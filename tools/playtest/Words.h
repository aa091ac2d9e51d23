#pragma once

#include <string_view>
#include <vector>

#include "engine/world/Reflect.h"

namespace playtest {

/// The words of one line of a script, taken from the left. Spaces inside double quotes part no words, and a
/// `#` outside them begins a comment. A word that is missing, wrong or left over raises a `Fault`.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return next == words.size(); }

    /// As written, quotes and all.
    std::string_view TakeRaw();
    /// Takes the next word only if it is this one.
    bool Skip(std::string_view word);
    engine::Node TakeLiteral();
    std::vector<engine::Node> TakeRest();
    void SkipRest() { next = words.size(); }

    template <class T>
    T Take() {
        return engine::ReadAs<T>(TakeLiteral());
    }

    void RequireEnd() const;

private:
    std::vector<std::string_view> words;
    std::size_t next = 0;
};

}  // namespace playtest
