/*
 * Connects a component to its world: the clock, dice, scheduler and lifecycle are reached through
 * its object, so none of this works before that is set. Operations and fields are found by name in
 * the type information of its class.
 */
#include "engine/world/Component.h"

#include "engine/base/Log.h"
#include "engine/world/Lifecycle.h"
#include "engine/world/Reflect.h"
#include "engine/world/Scheduler.h"
#include "engine/world/World.h"

namespace engine {

World& Component::GetWorld() const { return object->GetWorld(); }
const Services& Component::GetServices() const { return GetWorld().services; }
const std::string& Component::Name() const { return object->Name(); }
bool Component::HasTag(std::string_view tag) const { return object->HasTag(tag); }

float Component::DeltaTime() const { return GetWorld().clock.delta; }
float Component::GameTime() const { return static_cast<float>(GetWorld().clock.time); }
Random& Component::Dice() const { return GetWorld().dice; }

void Component::SetEnabled(bool on) {
    // Set first, so that the refresh meets the new state.
    enabled = on;
    GetWorld().lifecycle->Refresh(*this);
}

bool Component::Call(std::string_view operation, std::span<const Node> arguments) {
    const TypeInfo& type = *componentClass->type;
    if (!type.FindOperation(operation)) return false;
    // An exception in the operation ends in the log, so true means that the operation exists, not
    // that it succeeded.
    Guard([&] { type.Invoke(Reflect().address, operation, arguments, {&GetWorld(), object}); });
    return true;
}

void Component::CallLater(std::string_view operation, float seconds) {
    // An interval of 0 means no repetition.
    CallRepeatedly(operation, seconds, 0);
}

void Component::CallRepeatedly(std::string_view operation, float firstAfter, float thenEvery) {
    GetWorld().scheduler->AddCall(*this, operation, firstAfter, thenEvery);
}

void Component::CancelCalls(std::string_view operation) {
    GetWorld().scheduler->CancelCalls(*this, operation);
}

void Component::Guard(FunctionRef<void()> callback) const {
    try {
        // The handler for fatal errors must stay ahead of the general one, which could otherwise
        // swallow them.
        callback();
    } catch (const FatalError&) {
        throw;
    } catch (const std::exception& error) {
        WriteLog(LogLevel::fault,
                 fmt::format("{}:{}: {}", object->FullPath(), componentClass->name, error.what()));
    }
}

// The cast to void* gives the start of the most derived object, which can differ from this.
Place Component::Reflect() { return {dynamic_cast<void*>(this), componentClass->type}; }

void Component::Enter(std::string_view step, Access access, PlaceVisitor visit) {
    const TypeInfo& type = *componentClass->type;
    if (step == "enabled") {
        // The visitor works on a copy, and a write goes through SetEnabled so that the lifecycle
        // hears of it.
        bool on = enabled;
        visit(PlaceOf(on));
        if (access == Access::write) SetEnabled(on);
    } else if (!type.HasField(step) && object->CanEnter(step)) {
        object->Enter(step, access, visit);
    } else {
        type.Enter(Reflect().address, step, access, visit);
    }
}

// Clearing frames, which is 2, turns 15 into 13 and leaves the other three bits alone.
void Component::LoseInterest(Interest interest) { interests &= static_cast<std::uint8_t>(~interest); }

// An override must not call its base version here, or it would take itself off the list.
void Component::OnPhysicsStep() { LoseInterest(physicsSteps); }
void Component::OnFrame() { LoseInterest(frames); }
void Component::OnAfterFrame() { LoseInterest(afterFrames); }
void Component::OnObjectChanged() { LoseInterest(objectChanges); }

}  // namespace engine
