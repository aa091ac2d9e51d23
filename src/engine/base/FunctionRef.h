#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

namespace engine {

template <class Signature>
class FunctionRef;

/// A borrowed callable, for parameters only: it allocates nothing and must not outlive the call.
template <class Result, class... Args>
class FunctionRef<Result(Args...)> {
public:
    template <std::invocable<Args...> Callable>
    FunctionRef(const Callable& function)
        : callable(&function), invoke([](const void* erased, Args... args) -> Result {
              return static_cast<Result>(
                  (*static_cast<const Callable*>(erased))(std::forward<Args>(args)...));
          }) {}

    Result operator()(Args... args) const { return invoke(callable, std::forward<Args>(args)...); }

private:
    const void* callable;
    Result (*invoke)(const void*, Args...);
};

}  // namespace engine
