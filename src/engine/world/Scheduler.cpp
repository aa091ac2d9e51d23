/*
 * Resumes waiting coroutines and makes delayed calls in the order they were scheduled. New entries
 * go to the back, stamped with the current frame, and `Run` walks from the front until it meets
 * one of this frame. Finished or cancelled entries are only emptied during the walk and erased
 * after it, so the work being run may itself schedule or cancel.
 */
#include "engine/world/Scheduler.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/world/SceneObject.h"

namespace engine {
namespace {

/// Frame lengths are rounded, and a wait of one second should end on the 60th frame of 1/60 s, not the 61st.
bool HasCome(double due, double now) { return now >= due - 1e-5; }

}  // namespace

Scheduler::~Scheduler() {
    for (const Entry& entry : entries) {
        // A suspended coroutine's frame is freed by nobody else; one that runs to its end frees
        // its own.
        if (entry.handle) entry.handle.destroy();
    }
}

int Scheduler::ActivationOf(const SceneObject& object) { return object.deactivations; }

void Scheduler::AddCoroutine(Coroutine& coroutine, std::coroutine_handle<> handle) {
    entries.push_back(
        {.owner = coroutine.owner, .frame = clock.frame, .handle = handle, .coroutine = &coroutine});
}

void Scheduler::AddCall(Component& owner, std::string_view operation, float delay, float period) {
    entries.push_back({.owner = owner,
                       .frame = clock.frame,
                       .operation = std::string(operation),
                       .dueTime = clock.time + delay,
                       .period = period});
}

void Scheduler::CancelCalls(Component& owner, std::string_view operation) {
    for (Entry& entry : entries) {
        // Leaves coroutines alone and only clears the owner, since the cancel may come from within
        // the very call that is running.
        if (!entry.handle && entry.owner.Get() == &owner && entry.operation == operation)
            entry.owner = nullptr;
    }
}

void Scheduler::Run() {
    // Stamps never decrease along the queue, so the first entry of this frame ends the walk. A
    // repeating call keeps its old stamp and its place.
    for (std::size_t i = 0; i < entries.size() && entries[i].frame < clock.frame; ++i) {
        Entry& entry = entries[i];
        // Without an owner, a call is dropped and a coroutine is destroyed by `RunCoroutine`.
        if (entry.owner && entry.owner->Object().IsDoomed()) entry.owner = nullptr;
        if (entry.handle) {
            RunCoroutine(entry);
        } else if (entry.owner && HasCome(entry.dueTime, clock.time)) {
            RunCall(entry);
        }
    }
    std::erase_if(entries, [](const Entry& entry) { return !entry.owner && !entry.handle; });
}

void Scheduler::RunCoroutine(Entry& entry) const {
    const Coroutine& coroutine = *entry.coroutine;
    const auto interrupted = [&](const SceneObject& object) {
        // A `Task` has a negative activation and is never interrupted. The flag is tested besides
        // the count because a routine started on an inactive object would find the count
        // unchanged.
        return coroutine.activation >= 0 &&
               (coroutine.activation != object.deactivations || !object.activeInScene);
    };
    const bool ended = !entry.owner || interrupted(entry.owner->Object());
    // `NextFrame` sets no condition, so the frame stamp alone makes it wait.
    const bool due = HasCome(coroutine.dueTime, clock.time) &&
                     HasCome(coroutine.dueRealTime, clock.realTime) &&
                     (!coroutine.signal || coroutine.signal->IsDone());
    if (!ended && !due) return;
    // Emptied before resuming, as the coroutine may free its frame or wait again through a new
    // entry. `coroutine` lies in that frame and must not be used after this.
    entry.owner = nullptr;
    const std::coroutine_handle<> handle = std::exchange(entry.handle, {});
    ended ? handle.destroy() : handle.resume();
}

void Scheduler::RunCall(Entry& entry) const {
    Component& owner = *entry.owner;
    // Counts from the due time, so late frames do not add up: due at 1.0 with a period of 0.5 and
    // run at 1.01, it is next due at 1.5. Run only at 3.0, it is next due at 3.0, so missed turns
    // are not all made up.
    entry.dueTime = std::max(entry.dueTime + entry.period, clock.time);
    if (entry.period <= 0) entry.owner = nullptr;
    if (owner.Call(entry.operation)) return;
    // Drops a repeating call too, so the message is logged once and not every period.
    entry.owner = nullptr;
    Log("{} has no operation '{}' to call", owner.Object().FullPath(), entry.operation);
}

}  // namespace engine
