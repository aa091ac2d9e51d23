#pragma once

#include <coroutine>
#include <memory>
#include <optional>

#include "engine/world/Component.h"

// A component's member function that returns `Routine` or `Task` is a coroutine. Calling it runs it at once
// up to its first wait; nobody awaits it, and it never resumes on a destroyed component.
//
//     Routine Door::Slam() {
//         co_await Seconds{0.25F};
//         ...
//     }
//
// Take parameters by value. Name a `Signal` before awaiting it: g++ 12 corrupts memory when a temporary that
// owns something stands inside a `co_await`, so that form does not compile.

namespace engine {

/// Game time: stands still while the time scale is 0.
struct Seconds {
    float count;
};

struct RealSeconds {
    float count;
};

struct NextFrame {};

/// Something that happens once, such as the end of a load. Awaiting one that has happened does not wait.
class Signal {
public:
    /// False for an empty signal, which never happens.
    bool IsValid() const { return done != nullptr; }
    bool IsDone() const { return done && *done; }

protected:
    std::shared_ptr<const bool> done;
};

/// The promise of both kinds of coroutine.
class Coroutine {
public:
    struct Awaiter {
        Coroutine* coroutine;
        bool ready;

        bool await_ready() const noexcept { return ready; }
        void await_suspend(std::coroutine_handle<> handle) const { coroutine->Suspend(handle); }
        void await_resume() const noexcept {}
    };

    static std::suspend_never initial_suspend() noexcept { return {}; }
    static std::suspend_never final_suspend() noexcept { return {}; }
    void return_void() const noexcept {}
    void unhandled_exception() const;

    Awaiter await_transform(Seconds wait);
    Awaiter await_transform(RealSeconds wait);
    Awaiter await_transform(NextFrame wait);
    Awaiter await_transform(const Signal& awaited);
    Awaiter await_transform(const Signal&& temporary) = delete;

protected:
    Coroutine(Component& component, bool endsWhenInactive);

private:
    friend class Scheduler;

    void Suspend(std::coroutine_handle<> handle);

    Component* owner;
    int activation;  ///< `SceneObject::deactivations` at the start; negative if that does not matter.
    double dueTime = 0;
    double dueRealTime = 0;
    std::optional<Signal> signal;
};

template <bool endsWhenInactive>
struct Started {
    struct promise_type : Coroutine {
        template <class Owner, class... Parameters>
        explicit promise_type(Owner& component, const Parameters&... /*unused*/)
            : Coroutine(component, endsWhenInactive) {}

        static Started get_return_object() { return {}; }
    };
};

/// Ends when its object is deactivated.
using Routine = Started<true>;

/// Goes on until its component is destroyed.
using Task = Started<false>;

}  // namespace engine
