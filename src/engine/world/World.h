#pragma once

#include <cstdint>
#include <memory>

#include "engine/base/Random.h"
#include "engine/world/Clock.h"
#include "engine/world/ComponentClass.h"
#include "engine/world/SceneObject.h"

namespace engine {

class Lifecycle;
class Scheduler;

/// One run of a game: its objects, its time and its services. The same seed, the same input and the same
/// frame lengths give the same run, bit for bit.
class World {
public:
    explicit World(std::uint64_t seed);
    World(const World&) = delete;
    World& operator=(const World&) = delete;
    ~World();

    /// Loads, input, physics steps, frame callbacks, routines and delayed calls, animation, after-frame
    /// callbacks, destruction. Drawing is the host's to do afterwards. Real time takes the frame whole; game
    /// time takes at most `Clock::longestFrame` of it.
    void RunFrame(float realSeconds);

    /// The program leaves the screen: the services let go, and the next frame, whenever it comes, counts as
    /// long as the last one did. The host hands that frame the whole time away, which only `Clock::wallTime`
    /// takes.
    void EnterBackground();

    /// The nameless parent of the objects at the top of the scene.
    SceneObject& Root() const { return *root; }

    /// Destroys all but the persistent objects, and creates and starts the children of `next`, a dormant
    /// root. Only between callbacks.
    void ReplaceScene(SceneObject& next);

    /// Runs the start callbacks that are due. Only between callbacks; every phase of a frame begins with it.
    void RunStarts();

    /// Searches by name, tag and type see active objects only, and give the first in the tree's order.
    SceneObject* FindByName(std::string_view pathEnd) const;
    SceneObject* FindByTag(std::string_view tag) const;
    std::vector<SceneObject*> FindAllByTag(std::string_view tag) const;

    template <class T>
    T* FindByType() const {
        const SceneObject* found =
            FindActive([](const SceneObject& object) { return object.Find<T>() != nullptr; });
        return found ? found->Find<T>() : nullptr;
    }

    /// The class's `instance`, or else its first component in the scene, active or not.
    Component* FindByClass(const ComponentClass& componentClass) const;

    /// Of every pose and every described field.
    std::string Hash() const;

    template <class S>
    S& Use() const {
        return services.Use<S>();
    }

    Clock clock;
    Random dice;
    ComponentClasses classes;
    Services services;

private:
    friend class Component;
    friend class Coroutine;
    friend class SceneObject;

    SceneObject* FindActive(FunctionRef<bool(const SceneObject&)> matches) const;
    void RunPhysicsSteps();

    std::unique_ptr<SceneObject> root;
    std::unique_ptr<Lifecycle> lifecycle;
    std::unique_ptr<Scheduler> scheduler;
    double unsteppedTime = 0;
    bool away = false;
};

}  // namespace engine
