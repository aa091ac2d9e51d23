#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/FunctionRef.h"

namespace engine {

/// A piece of a YAML file that remembers where it was written. `ReadAs` (Reflect.h) makes values of it.
struct Node {
    enum class Form : std::uint8_t { none, scalar, list, map };

    Form form = Form::none;
    bool quoted = false;      ///< A quoted scalar is text whatever it spells.
    std::string key;          ///< Set on the items of a map.
    std::string text;         ///< Of a scalar.
    std::vector<Node> items;  ///< Of a list or a map, in the order written.
    std::shared_ptr<const std::string> file;
    int line = 0;

    /// Raises a `ContentError` for bad syntax or a duplicate key. Anchors and aliases are followed.
    static Node Parse(std::string_view yaml, std::string fileName);

    /// A scalar that comes from no file. `none` and `~` stand for nothing unless quoted.
    static Node Scalar(std::string text, bool quoted = false);

    bool IsNone() const { return form == Form::none; }
    bool IsScalar() const { return form == Form::scalar; }
    bool IsList() const { return form == Form::list; }
    bool IsMap() const { return form == Form::map; }

    /// These three fail on a node of another form. Nothing counts as an empty list or map.
    const std::string& Text() const;
    const std::vector<Node>& Elements() const;
    const std::vector<Node>& Entries() const;

    const Node* Find(std::string_view wanted) const;
    Node* Find(std::string_view wanted);

    /// Fails if the map has no such key.
    const Node& At(std::string_view wanted) const;

    /// Raises a `ContentError` that reads "file:line: message".
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        Raise(fmt::format(format, std::forward<Args>(args)...));
    }

    /// Runs `work`, and gives this node's place to a `Fault` from it that names no place of its own.
    void Blame(FunctionRef<void()> work) const;

private:
    [[noreturn]] void Raise(std::string_view message) const;
};

/// Splits a line at spaces into scalars. Double quotes keep spaces; inside them \" \\ and \n are escapes.
std::vector<Node> SplitArguments(std::string_view line);

}  // namespace engine
