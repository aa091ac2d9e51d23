#pragma once

#include <deque>
#include <string>

#include "engine/world/Clock.h"
#include "engine/world/Routine.h"

namespace engine {

/// Waiting coroutines and delayed calls, in one queue so that those due together run as scheduled.
/// Nothing runs in the frame in which it was scheduled.
class Scheduler {
public:
    explicit Scheduler(const Clock& worldClock) : clock(worldClock) {}
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;
    ~Scheduler();

    void AddCoroutine(Coroutine& coroutine, std::coroutine_handle<> handle);
    /// Repeats if `period` is positive.
    void AddCall(Component& owner, std::string_view operation, float delay, float period);
    void CancelCalls(Component& owner, std::string_view operation);

    void Run();

    /// What a routine that starts on `object` now must find unchanged to go on.
    static int ActivationOf(const SceneObject& object);

private:
    /// A coroutine if it has a handle, else a call. It is spent once it has no owner and no handle.
    struct Entry {
        Ref<Component> owner;
        long long frame;
        std::coroutine_handle<> handle;
        const Coroutine* coroutine = nullptr;
        std::string operation;
        double dueTime = 0;
        float period = 0;
    };

    void RunCoroutine(Entry& entry) const;
    void RunCall(Entry& entry) const;

    const Clock& clock;
    std::deque<Entry> entries;  ///< Adding to a deque leaves the entry that is running where it is.
};

}  // namespace engine
