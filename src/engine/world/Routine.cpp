#include "engine/world/Routine.h"

#include "engine/world/Scheduler.h"
#include "engine/world/World.h"

namespace engine {

Coroutine::Coroutine(Component& component, bool endsWhenInactive)
    : owner(&component), activation(endsWhenInactive ? Scheduler::ActivationOf(component.Object()) : -1) {}

void Coroutine::unhandled_exception() const {
    owner->Guard([] { throw; });
}

// What an earlier wait set has come to pass by now, so each wait need only set its own condition.

Coroutine::Awaiter Coroutine::await_transform(Seconds wait) {
    dueTime = owner->GetWorld().clock.time + wait.count;
    return {this, false};
}

Coroutine::Awaiter Coroutine::await_transform(RealSeconds wait) {
    dueRealTime = owner->GetWorld().clock.realTime + wait.count;
    return {this, false};
}

Coroutine::Awaiter Coroutine::await_transform(NextFrame /*wait*/) { return {this, false}; }

Coroutine::Awaiter Coroutine::await_transform(const Signal& awaited) {
    signal = awaited;
    return {this, awaited.IsDone()};
}

void Coroutine::Suspend(std::coroutine_handle<> handle) {
    owner->GetWorld().scheduler->AddCoroutine(*this, handle);
}

}  // namespace engine
