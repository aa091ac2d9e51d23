#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/world/Place.h"
#include "engine/world/Ref.h"
#include "engine/world/Services.h"

namespace engine {

class Random;
struct ComponentClass;

template <class T>
class Type;

/// A piece of behaviour or data on a scene object. Each class declares
/// `static void Describe(Type<Itself>& type)` (Reflect.h) and is listed in `World::classes`.
///
/// Its fields are set from content before any callback. An exception ends only the callback that it leaves.
class Component : public Referable {
public:
    SceneObject& Object() const { return *object; }
    World& GetWorld() const;
    const ComponentClass& Class() const { return *componentClass; }

    /// Of its object.
    const std::string& Name() const;
    bool HasTag(std::string_view tag) const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool on);

    /// Between `OnEnable` and `OnDisable`: enabled, on an object that is active in the scene.
    bool IsLive() const { return live; }

    template <class S>
    S& Use() const {
        return GetServices().Use<S>();
    }

    /// Seconds of game time.
    float DeltaTime() const;
    float GameTime() const;
    Random& Dice() const;

    /// Calls a described operation by name, as its own callback. False if there is no such operation.
    bool Call(std::string_view operation, std::span<const Node> arguments = {});

    /// Delayed calls count game time, and go on while the object is inactive.
    void CallLater(std::string_view operation, float seconds);
    void CallRepeatedly(std::string_view operation, float firstAfter, float thenEvery);
    void CancelCalls(std::string_view operation);

    /// Runs `callback` as one of this component's: an exception is logged with the object's path.
    void Guard(FunctionRef<void()> callback) const;

    /// The component as its described class.
    Place Reflect();

    /// Visits its field of that name, or "enabled", or else what its object has by that name.
    void Enter(std::string_view step, Access access, PlaceVisitor visit);

    /// Baking calls this on the fully read but never created component. Raise a `Fault` for a mistake that
    /// the types of the fields cannot catch, such as a missing clip; it is reported with file and line.
    virtual void Validate() const {}

protected:
    /// Once, when the object is first active, whether the component is enabled or not.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, when live: after the creation of all that arrived with it, and before its first frame.
    virtual void OnStart() {}
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnAfterFrame();
    /// While live: the object's layer changed, or its world pose did for the first time since it was last
    /// read. Only take note here, and look at the pose later.
    virtual void OnObjectChanged();
    virtual void OnDisable() {}
    /// Only if it was created.
    virtual void OnDestroy() {}

private:
    friend class Lifecycle;
    friend class SceneObject;

    /// The frequent callbacks. One that is not overridden takes itself off the list at its first call.
    enum Interest : std::uint8_t { physicsSteps = 1, frames = 2, afterFrames = 4, objectChanges = 8 };

    const Services& GetServices() const;
    void LoseInterest(Interest interest);

    SceneObject* object = nullptr;
    const ComponentClass* componentClass = nullptr;
    std::uint8_t interests = physicsSteps | frames | afterFrames | objectChanges;
    bool enabled = true;
    bool created = false;
    bool started = false;
    bool live = false;
};

}  // namespace engine
