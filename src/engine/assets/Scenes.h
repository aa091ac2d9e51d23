#pragma once

#include <functional>
#include <optional>

#include "engine/assets/Preloads.h"
#include "engine/assets/SceneFile.h"

namespace engine {

/// A request for a scene. It is done when the scene has started or has failed to load; one that a later
/// request overtakes is never done.
class SceneLoad : public Signal {
public:
    /// Called once when it is done, by which time the scene that asked may be gone: capture nothing of it.
    using Handler = std::function<void(const std::string& address, bool loaded)>;
    void WhenDone(Handler handler) const { state->handler = std::move(handler); }

private:
    friend class Scenes;

    struct State {
        bool done = false;
        std::string address;
        Handler handler;
    };

    std::shared_ptr<State> state;
};

/// Keeps exactly one scene loaded, and makes copies of templates in it.
class Scenes final : public Service {
public:
    explicit Scenes(World& owner) : world(owner) {}

    /// Replaces the scene at the start of the next frame. If that fails, the current scene stays.
    SceneLoad Request(std::string address);

    /// Replaces the scene now, so only between frames. Raises a `Fault` and keeps the current one on failure.
    void LoadNow(const std::string& address);

    /// Has every load read the scene's `part` of its preloads too, beside its objects: for what a service
    /// needs on the scene's first frame, such as the scenery that the renderer draws.
    void AlsoPreload(Preloads::Part part);

    /// Gives up a load's handle. Its scene is the only one loaded, or gone already, so nothing is unloaded.
    static void Unload(SceneLoad& load) { load = {}; }

    const std::string& Current() const { return current; }
    /// How many scenes have been loaded in this run.
    int Changes() const { return changes; }

    /// A copy, named by its address and created at once: under `parent` at the template's own local pose, or
    /// at the top of the scene at a given place.
    SceneObject& Spawn(const Asset<Template>& original, SceneObject& parent);
    SceneObject& Spawn(const Asset<Template>& original, Vec3 position, Quat rotation);

private:
    void OnFrameBegin() override;

    World& world;
    std::string current;
    std::optional<SceneLoad> pending;
    std::vector<Preloads::Part> preloaded{&Preloads::objects};
    int changes = 0;
};

}  // namespace engine
