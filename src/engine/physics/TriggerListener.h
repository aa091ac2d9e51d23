#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// For a component that wants to know when a collider and a trigger volume overlap. After each physics step
/// the objects of both are told, and those of their rigid bodies, oldest colliders first.
///
/// Only colliders whose layers meet are noticed (`Physics::SetMeetings`). Enabling a collider inside a volume
/// is an entry. Disabling or destroying it, or moving it to a layer that the other does not meet, is no exit.
class TriggerListener {
public:
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    /// At every step between the entry and the exit.
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

protected:
    ~TriggerListener() = default;
};

}  // namespace engine
