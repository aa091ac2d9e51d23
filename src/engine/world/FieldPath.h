#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/world/SceneObject.h"
#include "engine/world/TypeInfo.h"

namespace engine {

/// The way content and scripts name a field or an operation: a target, then steps.
///
///     PlayerInventory.items[2].name      a class: on the owner, else its `instance`, else the scene's first
///     Generator:AudioSource.volume       an object's component
///     Pause Window.active                an object; its name may stand in double quotes
///     ./Lamp.active   ..:Door.open       relative to the owner, as in `Reader::FindObject`
///     .localPosition.y                   the owner itself
///
/// With an owner, the object is looked up once, when the path is read. Without one, as in a script, it is
/// looked up at each use: the first active match, else the first.
class FieldPath {
public:
    void Read(const Node& node, const Reader& reader);
    Value ToValue() const { return text; }

    /// Reads the path at the start of `node`'s text and returns what follows it.
    std::string_view ReadPrefix(const Node& node, const Reader& reader);

    /// These raise a `Fault` if the target is gone or a step leads nowhere.
    Value Get() const;
    /// Whether the list that the path names has an element that `matches`.
    bool AnyElement(FunctionRef<bool(const Value&)> matches) const;
    void Set(const Value& value) const;
    void Assign(const Node& value) const;
    /// Calls the operation that the one step names.
    void Invoke(std::span<const Node> arguments) const;

    /// For baking: these fail as `Assign` and `Invoke` would, as far as can be told before the scene runs.
    void CheckAssign(const Node& value) const;
    void CheckInvoke(std::span<const Node> arguments) const;
    /// How many arguments the operation takes; 0 if there is no such operation.
    std::size_t Arity() const;

    /// False once a named object is destroyed, or while the scene has no component of the class.
    bool HasTarget() const;

    /// The object, if the path names just that field of the object itself; else none.
    SceneObject* ObjectWithField(std::string_view field) const;

private:
    SceneObject* FindObject() const;
    Component* FindComponent() const;
    const TypeInfo& TargetType() const;
    Reader GetReader() const;
    void Visit(Access access, PlaceVisitor visit) const;
    [[noreturn]] void RaiseNoTarget() const;
    void ReadTarget(std::string_view& rest, const Node& node, const Reader& reader);
    void CheckTarget(const Node& node) const;

    std::string text;
    World* world = nullptr;
    Ref<SceneObject> owner;
    std::string objectName;   ///< Only kept for a path without an owner.
    Ref<SceneObject> object;  ///< Only meaningful if `bound`.
    bool bound = false;
    const ComponentClass* componentClass = nullptr;
    mutable Ref<Component> firstInScene;  ///< Spares a search of the scene at each use.
    std::vector<std::string> steps;
};

/// The first active object whose path ends so, else the first inactive one, else none.
SceneObject* FindForScript(const World& world, std::string_view pathEnd);

}  // namespace engine
