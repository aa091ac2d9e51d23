/*
 * Keeps the tree of scene objects and lets content reach into it by name. Each tree hangs from a
 * root whose `parent` is null; `Parent` hides that root, while code that may step onto it uses
 * `parent` directly. `AddChild` makes a dormant child, which takes components until `Wake` brings
 * it to life or `Discard` drops it. Activation and destruction are handed on to the world's
 * `Lifecycle`.
 */
#include "engine/world/SceneObject.h"

#include "engine/world/Lifecycle.h"
#include "engine/world/Reflect.h"
#include "engine/world/World.h"

namespace engine {

void SceneObject::Describe(Type<SceneObject>& type) {
    type.PROPERTY(name, Name, SetName).PROPERTY(tag, Tag, SetTag).PROPERTY(layer, Layer, SetLayer);
    type.PROPERTY(active, IsActive, SetActive).READ_ONLY(activeInScene, IsActiveInScene);
    type.PROPERTY(position, Position, SetPosition).PROPERTY(rotation, Euler, SetEuler);
    type.PROPERTY(localPosition, LocalPosition, SetLocalPosition)
        .PROPERTY(localRotation, LocalEuler, SetLocalEuler);
    type.PROPERTY(scale, LocalScale, SetLocalScale);
    type.OPERATION(SetActive).OPERATION(Destroy);
}

// The root is left out, so a path has no leading slash: `Hut/Door`, not `/Hut/Door`.
std::string SceneObject::FullPath() const { return Parent() ? parent->FullPath() + "/" + name : name; }

// Compares whole names from the end upwards. For `Camp/Hut/Door`, `Hut/Door` fits, but `ut/Door`
// does not, as `ut` does not end with `Hut`.
bool SceneObject::PathEndsWith(std::string_view end) const {
    // A name may hold slashes itself: a copy of a template is named by its address.
    if (!parent || !end.ends_with(name)) return false;
    end.remove_suffix(name.size());
    // What is left must be empty or end in a slash: `BigDoor` tested on an object called `Door`
    // leaves `Big` and fails.
    return end.empty() || (end.ends_with('/') && parent->PathEndsWith(end.substr(0, end.size() - 1)));
}

void SceneObject::SetLayer(int newLayer) {
    // Checked before anything is written, so a bad layer leaves the object as it was.
    if (newLayer < 0 || newLayer >= layerCount)
        throw Fault("layers are 0 to {}, not {}", layerCount - 1, newLayer);
    layer = newLayer;
    // Tells this object's components only; the children keep their own layers.
    TellChanged();
}

void SceneObject::SetActive(bool on) {
    active = on;
    world->lifecycle->Refresh(*this);
}

void SceneObject::Destroy() { world->lifecycle->Doom(*this); }

// Stops just below the root, whereas `Root` climbs onto it. Called on the root, both return the
// root.
SceneObject& SceneObject::Top() { return Parent() ? parent->Top() : *this; }

SceneObject& SceneObject::Root() { return parent ? parent->Root() : *this; }

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

SceneObject* SceneObject::FindChild(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    // `..` may step onto the root, so `../Lamp` also finds a neighbour at the top of the scene.
    // From the root itself it leads nowhere.
    SceneObject* next = first == "." ? this : first == ".." ? parent : nullptr;
    for (const auto& child : children) {
        // The first child of that name wins. There is no going back: if the rest of the path
        // exists only under a later namesake, the result is none.
        if (!next && child->name == first) next = child.get();
    }
    return next && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

void SceneObject::ForEachInTree(FunctionRef<void(SceneObject&)> visit) {
    // Children that the visitor adds to this object are visited too, as the loop reads the size
    // anew at each turn. Removing one would shift the others and make the loop skip one.
    visit(*this);
    // By index: a visitor may add children.
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->ForEachInTree(visit);  // NOLINT(*-loop-convert)
}

SceneObject& SceneObject::AddChild(std::string childName) {
    // The object lives on the heap, so the returned reference stays good when `children` grows.
    SceneObject& child = *children.emplace_back(std::make_unique<SceneObject>(*world));
    child.parent = this;
    child.name = std::move(childName);
    // A child added after its parent was doomed must count as doomed as well.
    child.doomed = doomed;
    return child;
}

void SceneObject::Wake() {
    // The whole tree is marked awake first, so `Refresh` meets no object in it that is still
    // dormant.
    ForEachInTree([](SceneObject& object) { object.dormant = false; });
    world->lifecycle->Refresh(*this);
}

void SceneObject::Discard() {
    if (!dormant) throw Fault("\"{}\" is awake and can only be destroyed", FullPath());
    // This destroys the object itself, so nothing may use it afterwards. It needs a parent, so it
    // is not for a root.
    std::erase_if(parent->children, [this](const auto& child) { return child.get() == this; });
}

Component& SceneObject::AddComponent(const ComponentClass& componentClass) {
    if (!dormant) throw Fault("\"{}\" is awake and takes no more components", FullPath());
    Component& component = *components.emplace_back(componentClass.make());
    // Set only after `make` returns, so a component's constructor cannot rely on its object.
    component.object = this;
    component.componentClass = &componentClass;
    return component;
}

Component* SceneObject::Find(const ComponentClass& componentClass) const {
    for (const auto& component : components) {
        if (componentClass.includes(*component)) return component.get();
    }
    return nullptr;
}

void SceneObject::RaiseMissingComponent() const {
    throw Fault("\"{}\" lacks a component that is needed", FullPath());
}

Component* SceneObject::ComponentFor(std::string_view step) const {
    for (const auto& component : components) {
        // Class names and field names count alike, so an earlier component with a field of that
        // name hides a later component of that class.
        if (component->Class().name == step || component->Class().type->HasField(step))
            return component.get();
    }
    return nullptr;
}

bool SceneObject::CanEnter(std::string_view step) const {
    return TypeOf<SceneObject>().HasField(step) || ComponentFor(step);
}

void SceneObject::Enter(std::string_view step, Access access, PlaceVisitor visit) {
    const TypeInfo& type = TypeOf<SceneObject>();
    Component* component = type.HasField(step) ? nullptr : ComponentFor(step);
    // If nothing matches, this call raises the `Fault` that names the unknown field.
    if (!component) return type.Enter(this, step, access, visit);
    if (component->Class().name != step) return component->Enter(step, access, visit);
    // The step named the component itself. The visitor gets a local `Ref`, so writing to it
    // changes nothing on the object.
    Ref<Component> ref = component;
    visit(PlaceOf(ref));
}

}  // namespace engine
