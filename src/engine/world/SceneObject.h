#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/world/Component.h"
#include "engine/world/PoseDriver.h"

namespace engine {

/// A named node of the scene's tree: a pose, a tag, a layer, its components and its children.
class SceneObject final : public Referable {
public:
    static constexpr int layerCount = 32;

    static void Describe(Type<SceneObject>& type);

    /// The nameless root of a tree; see `World::Root`.
    explicit SceneObject(World& owner) : world(&owner) {}

    World& GetWorld() const { return *world; }

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }

    /// The names from the top of the scene down, joined by slashes.
    std::string FullPath() const;
    bool PathEndsWith(std::string_view end) const;

    const std::string& Tag() const { return tag; }
    void SetTag(std::string newTag) { tag = std::move(newTag); }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }

    int Layer() const { return layer; }
    void SetLayer(int newLayer);

    // Life

    /// Its own switch; it is only active in the scene if all its ancestors are too.
    bool IsActive() const { return active; }
    bool IsActiveInScene() const { return activeInScene; }
    void SetActive(bool on);

    /// Destroys it and its children at the end of the frame. They get no more start or frame callbacks.
    void Destroy();
    bool IsDoomed() const { return doomed; }

    /// Lets an object at the top of the scene outlive scene changes.
    void KeepAcrossScenes() { persistent = true; }

    // Tree

    /// None at the top of the scene.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    SceneObject& Top();
    /// The nameless root of its tree.
    SceneObject& Root();
    bool IsWithin(const SceneObject& ancestor) const;

    /// In drawing order. Adding a child invalidates iterators.
    const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children; }

    /// Follows names separated by slashes; `.` and `..` work as in a file system.
    SceneObject* FindChild(std::string_view path);

    /// This object and everything below it, parents first, active or not.
    void ForEachInTree(FunctionRef<void(SceneObject&)> visit);

    /// A new last child. It stays dormant, to be filled, until `Wake` is called on it or an ancestor.
    SceneObject& AddChild(std::string childName);

    /// Brings a dormant tree to life: every creation callback runs at once, the starts before the next phase.
    void Wake();
    /// True while content is still being read into it.
    bool IsDormant() const { return dormant; }

    /// Removes a tree that was never woken, at once.
    void Discard();

    // Components

    /// Only while dormant.
    Component& AddComponent(const ComponentClass& componentClass);
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    /// Its first component that is a `T`, or none.
    template <class T>
    T* Find() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }

    Component* Find(const ComponentClass& componentClass) const;

    /// As `Find`, but raises a `Fault` if there is none.
    template <class T>
    T& Get() const {
        T* found = Find<T>();
        if (!found) RaiseMissingComponent();
        return *found;
    }

    /// Every `T` on this object and below it, active or not.
    template <class T>
    std::vector<T*> FindAllInTree() {
        std::vector<T*> all;
        ForEachInTree([&](SceneObject& object) {
            for (const auto& component : object.components) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }

    /// Calls `tell(Listener&)`, each as its own callback, on the live components that are a `Listener`.
    template <class Listener>
    void Tell(const auto& tell) const {
        for (const auto& component : components) {
            auto* listener = component->IsLive() ? dynamic_cast<Listener*>(component.get()) : nullptr;
            if (listener) component->Guard([&] { tell(*listener); });
        }
    }

    /// Visits its own property of that name, or its component of that class, or a component's field.
    void Enter(std::string_view step, Access access, PlaceVisitor visit);
    bool CanEnter(std::string_view step) const;

    // Pose

    const Pose& LocalPose() const {
        if (driver) WorldPose();
        return localPose;
    }
    Vec3 LocalPosition() const { return LocalPose().position; }
    Quat LocalRotation() const { return LocalPose().rotation; }
    Vec3 LocalEuler() const { return ToEuler(LocalRotation()); }
    Vec3 LocalScale() const { return LocalPose().scale; }
    void SetLocalPose(const Pose& pose);
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    const Pose& WorldPose() const;
    Vec3 Position() const { return WorldPose().position; }
    Quat Rotation() const { return WorldPose().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    Vec3 Right() const { return Rotation() * axis::right; }
    Vec3 Up() const { return Rotation() * axis::up; }
    Vec3 Forward() const { return Rotation() * axis::forward; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    /// Faces the point, upright. Looking at its own position changes nothing.
    void LookAt(Vec3 point);

    /// While it has a driver, which must outlive it, setting its pose does nothing. It keeps the last pose
    /// that a driver gave. The driver calls `MarkMoved` when its answer changes.
    const PoseDriver* Driver() const { return driver; }
    void SetDriver(const PoseDriver* next);
    void MarkMoved();

private:
    friend class Lifecycle;
    friend class Scheduler;

    [[noreturn]] void RaiseMissingComponent() const;
    Component* ComponentFor(std::string_view step) const;
    void TellChanged();

    World* world;
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    const PoseDriver* driver = nullptr;
    mutable Pose localPose;
    mutable Pose worldPose;
    mutable bool moved = true;  ///< `worldPose` is stale, here and in every descendant.
    bool active = true;
    bool activeInScene = false;
    bool dormant = true;
    bool doomed = false;
    bool persistent = false;
    int layer = 0;
    int deactivations = 0;  ///< A routine lives only while this stays what it was at its start.
    std::string name;
    std::string tag;
};

}  // namespace engine
