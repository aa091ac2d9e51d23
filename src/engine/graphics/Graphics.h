#pragma once

#include <algorithm>
#include <functional>

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Lightmaps.h"
#include "engine/world/Services.h"

namespace engine {

class Camera;
class World;
class Environment;
class Light;
class MeshRenderer;

/// The live components of one class, in the order in which they were enabled.
template <class T>
class LiveList {
public:
    void Add(T& component) { members.push_back(&component); }
    void Remove(T& component) {
        // What comes and goes is near the end; the scene's thousands of trees are before it.
        const auto found = std::find(members.rbegin(), members.rend(), &component);
        if (found != members.rend()) members.erase(std::next(found).base());
    }

    const std::vector<T*>& All() const { return members; }
    T* Latest() const { return members.empty() ? nullptr : members.back(); }

private:
    std::vector<T*> members;
};

/// What there is to draw, as plain data. The simulation never touches the graphics card: a host that has one
/// makes a `Renderer`, which reads this.
class Graphics final : public Service {
public:
    /// Fills two lists, each time a frame is drawn. `inWorld` is unlit, and hidden by what stands before it;
    /// `onScreen` goes over everything, at the screen's full resolution.
    using Overlay = std::function<void(DrawList& onScreen, DrawList& inWorld)>;

    explicit Graphics(World& owner) : world(owner) {}

    LiveList<Camera> cameras;
    LiveList<Environment> environments;
    LiveList<Light> lights;
    LiveList<MeshRenderer> renderers;
    std::vector<Overlay> overlays;
    /// What `MeshRenderer::lightmapIndex` selects from. Each scene starts with the bake's, and code may
    /// change it for the rest of that scene.
    Lightmaps lightmaps;

private:
    void OnSceneChange() override;

    World& world;
};

}  // namespace engine
