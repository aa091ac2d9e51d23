/*
 * Moves components through creation, enabling, starting, disabling and destruction by comparing
 * stored flags with what they should be. Refreshing an object first marks its subtree, then runs
 * the callbacks of the components gathered. Components that go live wait in `starting` until
 * `RunStarts` puts them on the three lists that `Run` walks. `Doom` only marks and queues, and
 * `Reap` later runs the last callbacks and frees the objects.
 */
#include "engine/world/Lifecycle.h"

#include <utility>

namespace engine {

void Lifecycle::Refresh(SceneObject& object) {
    std::vector<Component*> affected;
    MarkActivity(object, affected);
    Settle(affected);
}

void Lifecycle::MarkActivity(SceneObject& object, std::vector<Component*>& affected) {
    const bool active = object.active && !object.dormant && (!object.parent || object.parent->activeInScene);
    // Children depend on their parent only through `activeInScene`, so if that is unchanged the
    // descent can end here.
    if (active == object.activeInScene) return;
    object.activeInScene = active;
    if (!active) ++object.deactivations;
    for (const auto& component : object.components) affected.push_back(component.get());
    for (const auto& child : object.children) MarkActivity(*child, affected);
}

void Lifecycle::Settle(const std::vector<Component*>& affected) {
    for (Component* component : affected) {
        if (component->created || !component->object->activeInScene || component->object->doomed) continue;
        component->created = true;
        component->Guard([&] { component->OnCreate(); });
    }
    // A second pass, so that the whole batch has been through `OnCreate` before the first
    // `OnEnable` of this pass.
    for (Component* component : affected) Refresh(*component);
}

void Lifecycle::Refresh(Component& component) {
    const bool live = component.created && component.enabled && component.object->activeInScene;
    if (live == component.live) return;
    // Stored before the callback, so that a refresh from inside it compares with the new state and
    // does not repeat the call.
    component.live = live;
    if (live && !component.started) starting.emplace_back(component);
    component.Guard([&] { live ? component.OnEnable() : component.OnDisable(); });
}

void Lifecycle::RunStarts() {
    while (!starting.empty()) {
        // The list is emptied first: what goes live during an `OnStart` lands in a fresh list and
        // gets its turn in the next round.
        for (const Ref<Component>& ref : std::exchange(starting, {})) {
            Component* component = ref.Get();
            // An entry may be gone, started through an earlier duplicate, or no longer live. One
            // that was disabled is queued again when it next goes live.
            if (!component || component->started || !component->live || component->object->doomed) continue;
            component->started = true;
            for (auto* list : {&stepping, &framing, &afterFraming}) list->push_back(component);
            component->Guard([&] { component->OnStart(); });
        }
    }
}

void Lifecycle::Run(std::vector<Component*>& list, Component::Interest interest,
                    void (Component::*callback)()) {
    RunStarts();
    // The loop holds iterators into `list`, so a callback must not reach `RunStarts` or `Reap`,
    // which change it.
    for (Component* component : list) {
        if (component->live && !component->object->doomed)
            component->Guard([&] { (component->*callback)(); });
    }
    // A started component is on all three lists and leaves this one, after the calls, if its
    // `interests` lack the bit.
    std::erase_if(list, [&](const Component* component) { return (component->interests & interest) == 0; });
}

void Lifecycle::Doom(SceneObject& object) {
    if (object.doomed || !object.parent) return;
    object.ForEachInTree([](SceneObject& each) { each.doomed = true; });
    doomed.push_back(&object);
}

void Lifecycle::Reap() {
    if (doomed.empty()) return;

    // Every last callback runs, and may doom more, before anything is freed.
    std::vector<Ref<SceneObject>> parents;
    while (!doomed.empty()) {
        for (SceneObject* object : std::exchange(doomed, {})) {
            // Being dormant makes the subtree inactive, so live components get `OnDisable` before
            // `OnDestroy`.
            object->dormant = true;
            Refresh(*object);
            for (Component* component : object->FindAllInTree<Component>()) {
                // If a child and then its parent were doomed, both are queued; clearing `created`
                // keeps `OnDestroy` to one call.
                if (std::exchange(component->created, false))
                    component->Guard([&] { component->OnDestroy(); });
            }
            if (parents.empty() || parents.back() != object->parent) parents.emplace_back(object->parent);
        }
    }

    // These lists hold raw pointers, so they must be purged while the components still exist.
    for (auto* list : {&stepping, &framing, &afterFraming}) {
        std::erase_if(*list, [](const Component* component) { return component->object->doomed; });
    }
    for (const Ref<SceneObject>& parent : parents) {
        // A parent may itself have been freed in an earlier turn of this loop, hence the test of
        // its `Ref`.
        if (parent) std::erase_if(parent->children, [](const auto& child) { return child->doomed; });
    }
}

void Lifecycle::Clear(SceneObject& root, bool all) {
    for (const auto& object : root.children) {
        if (all || !object->persistent) Doom(*object);
    }
    Reap();
}

void Lifecycle::Adopt(SceneObject& root, SceneObject& from) {
    std::vector<Component*> affected;
    for (auto& object : std::exchange(from.children, {})) {
        object->parent = &root;
        object->ForEachInTree([](SceneObject& each) { each.dormant = false; });
        // The parent and `dormant` must be set by now, as activity is worked out from them.
        // Callbacks wait for `Settle`, when all the objects are in place.
        MarkActivity(*object, affected);
        root.children.push_back(std::move(object));
    }
    Settle(affected);
}

}  // namespace engine
