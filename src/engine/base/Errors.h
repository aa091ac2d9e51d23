#pragma once

#include <fmt/format.h>

#include <stdexcept>

namespace engine {

/// A mistake that ends one callback and is logged; the game goes on.
class Fault : public std::runtime_error {
public:
    template <class... Args>
    explicit Fault(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

/// A mistake in a content file. Its message begins with the file and the line; see `Node::Fail`.
class ContentError : public Fault {
public:
    using Fault::Fault;
};

/// Something the program cannot go on without. No callback swallows it: `main` prints it and gives up.
class FatalError : public std::runtime_error {
public:
    template <class... Args>
    explicit FatalError(fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(fmt::format(format, std::forward<Args>(args)...)) {}
};

}  // namespace engine
