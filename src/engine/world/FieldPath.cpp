/*
 * Splits a path into a target and steps, then finds the target and walks the steps at each use.
 * `ReadPrefix` must succeed first, as it fills what the other methods rely on. `Get`, `Set`,
 * `Assign` and `AnyElement` go through `Visit`, which enters the target by the first step and
 * leaves the others to `Place::Follow`. `Invoke` hands its single step to the target's type
 * instead. Which target is meant follows from `bound`, `objectName` and `componentClass`, which
 * `ReadTarget` sets.
 */
#include "engine/world/FieldPath.h"

#include "engine/base/Text.h"
#include "engine/world/Reflect.h"
#include "engine/world/World.h"

namespace engine {
namespace {

/// Takes the text before the first of `stops`, looking from `from` on, off the front of `rest`.
std::string_view TakeUntil(std::string_view& rest, std::string_view stops, std::size_t from = 0) {
    // If no stop is found, the position is `npos` and the whole rest is taken.
    const std::string_view taken = rest.substr(0, rest.find_first_of(stops, from));
    rest.remove_prefix(taken.size());
    return taken;
}

std::string_view TakeObjectName(std::string_view& rest) {
    if (rest.starts_with('"')) {
        // The search starts at 1 to skip the opening quote. `TakeUntil` leaves the closing quote
        // in `rest`, so an empty `rest` means that there was none.
        const std::string_view name = TakeUntil(rest, "\"", 1).substr(1);
        if (rest.empty()) throw Fault("a double quote is not closed");
        rest.remove_prefix(1);
        return name;
    }
    // The dots of a relative path belong to the name; the dot after them begins the steps.
    std::size_t relative = rest.starts_with("./") || rest.starts_with(".:") ? 1 : 0;
    while (rest.substr(relative).starts_with(relative == 0 ? ".." : "/..")) relative += relative == 0 ? 2 : 3;
    // For `../../Lamp.active`, `relative` grows from 0 to 2 to 5, so the search for a stop begins
    // at `/Lamp` and the name is `../../Lamp`.
    const std::string_view name = TakeUntil(rest, ".:", relative);
    // `.localPosition.y` has nothing before its first dot, which makes the owner the target.
    return name.empty() ? "." : name;
}

}  // namespace

SceneObject* FindForScript(const World& world, std::string_view pathEnd) {
    SceneObject* found = world.FindByName(pathEnd);
    if (found) return found;
    world.Root().ForEachInTree([&](SceneObject& object) {
        // The walk does not stop at a match, so `!found` is what keeps the first one.
        if (!found && object.PathEndsWith(pathEnd)) found = &object;
    });
    return found;
}

void FieldPath::Read(const Node& node, const Reader& reader) {
    const std::string_view rest = ReadPrefix(node, reader);
    if (!rest.empty()) node.Fail("'{}' is left over after the path", rest);
}

std::string_view FieldPath::ReadPrefix(const Node& node, const Reader& reader) {
    if (!reader.world) node.Fail("no field can be named here");
    *this = {};
    // The reset before this lets a path be read again without keeping steps or a target from the
    // last time.
    world = reader.world;
    owner = reader.owner;

    std::string_view rest = node.Text();
    node.Blame([&] { ReadTarget(rest, node, reader); });
    while (rest.starts_with('.') || rest.starts_with('[')) {
        // `.items[2].name` gives the steps `items`, `2` and `name`. Looking from 1 on keeps the
        // `.` or `[` that opens a step from ending it at once.
        steps.emplace_back(TakeUntil(rest, ".[] \t", 1).substr(1));
        if (rest.starts_with(']')) rest.remove_prefix(1);
    }
    if (steps.empty()) node.Fail("'{}' names no field or operation; write Target.name", node.text);
    // `rest` must still be untrimmed here, as its length tells where the path ends: `Door.Open 3`
    // leaves `Door.Open`.
    text = node.text.substr(0, node.text.size() - rest.size());
    if (reader.checking) CheckTarget(node);
    return Trim(rest);
}

// An unquoted name is tried as a class before it is tried as an object, so an object that shares
// its name with a class needs quotes to be named alone. A `:` after the name settles that it is an
// object.
void FieldPath::ReadTarget(std::string_view& rest, const Node& node, const Reader& reader) {
    const bool quoted = rest.starts_with('"');
    const std::string_view name = TakeObjectName(rest);
    if (rest.starts_with(':')) {
        componentClass = &world->classes.At(TakeUntil(rest, ". ").substr(1));
    } else if (const ComponentClass* named = quoted ? nullptr : world->classes.Find(name)) {
        componentClass = named;
        // If the owner lacks the class, `bound` stays false and `FindComponent` turns to the scene
        // at each use.
        bound = owner && owner->Find(*componentClass);
        if (bound) object = owner;
        return;
    }
    if (!owner) {
        objectName = name;
        return;
    }
    // `Reader::FindObject` takes a node, so it gets a copy whose text is only the object's name.
    Node nameNode = node;
    nameNode.text = name;
    object = reader.FindObject(nameNode);
    bound = true;
    if (componentClass && !object->Find(*componentClass))
        throw Fault("\"{}\" has no {}", name, componentClass->name);
}

void FieldPath::CheckTarget(const Node& node) const {
    SceneObject* holder = object.Get();
    // A class that is not on the owner has no object yet. The search supplies a holder, which is
    // also asked through `CanEnter` about a first step that the type does not know.
    if (!holder && owner && componentClass) {
        owner->Root().ForEachInTree([&](SceneObject& each) {
            if (!holder && each.Find(*componentClass)) holder = &each;
        });
        // A template that is checked on its own may count on the managers of the scene that it will join.
        if (!holder && !componentClass->instance) node.Fail("no object has a {}", componentClass->name);
    }
    const std::string& first = steps.front();
    const bool known =
        first == "enabled" || TargetType().HasField(first) || TargetType().FindOperation(first);
    if (!known && !(holder && holder->CanEnter(first)))
        node.Fail("'{}': unknown field or operation '{}'", text, first);
}

SceneObject* FieldPath::FindObject() const {
    return bound ? object.Get() : FindForScript(*world, objectName);
}

Component* FieldPath::FindComponent() const {
    // A path tied to an object never falls back to the rest of the scene: if the object is gone,
    // the result is null.
    if (bound || !objectName.empty()) {
        const SceneObject* holder = FindObject();
        return holder ? holder->Find(*componentClass) : nullptr;
    }
    // A class with an `instance` is looked up anew each time. For other classes the component
    // found is kept, and the search is repeated only when `firstInScene` is empty.
    if (!firstInScene || componentClass->instance) firstInScene = world->FindByClass(*componentClass);
    return firstInScene.Get();
}

const TypeInfo& FieldPath::TargetType() const {
    return componentClass ? *componentClass->type : TypeOf<SceneObject>();
}

bool FieldPath::HasTarget() const {
    return world && (componentClass ? FindComponent() != nullptr : FindObject() != nullptr);
}

SceneObject* FieldPath::ObjectWithField(std::string_view field) const {
    return !componentClass && steps.size() == 1 && steps.front() == field ? FindObject() : nullptr;
}

// Without an owner, names in a value or an argument are looked up from the root. `checking` stays
// false.
Reader FieldPath::GetReader() const { return {world, owner ? owner.Get() : &world->Root()}; }

void FieldPath::RaiseNoTarget() const { throw Fault("'{}' has no target in this scene", text); }

// One generic lambda serves components and objects alike. `steps.front()` relies on `ReadPrefix`
// having refused a path without steps; a path that was never read has no world and fails before
// that.
void FieldPath::Visit(Access access, PlaceVisitor visit) const {
    const auto enter = [&](auto* target) {
        if (!target) RaiseNoTarget();
        target->Enter(steps.front(), access,
                      [&](Place first) { first.Follow(std::span(steps).subspan(1), access, visit); });
    };
    if (!world) RaiseNoTarget();
    componentClass ? enter(FindComponent()) : enter(FindObject());
}

Value FieldPath::Get() const {
    Value value;
    Visit(Access::read, [&](Place place) { value = place.Get(); });
    return value;
}

bool FieldPath::AnyElement(FunctionRef<bool(const Value&)> matches) const {
    bool found = false;
    Visit(Access::read, [&](Place list) {
        // Elements are reached by the same steps that content would write, first `size`, then `0`,
        // `1` and so on, so the element type need not be known. The value is copied out because a
        // place must not outlive its visit.
        const auto at = [&](const std::string& step) {
            Value value;
            list.Follow({&step, 1}, Access::read, [&](Place place) { value = place.Get(); });
            return value;
        };
        const Value size = at("size");
        if (!std::holds_alternative<int>(size)) throw Fault("'{}' is not a list", text);
        for (int i = 0; i < std::get<int>(size) && !found; ++i) found = matches(at(std::to_string(i)));
    });
    return found;
}

void FieldPath::Set(const Value& value) const {
    Visit(Access::write, [&](Place place) { place.Set(value); });
}

void FieldPath::Assign(const Node& value) const {
    Visit(Access::write, [&](Place place) { place.Read(value, GetReader()); });
}

// A path that is unbound or has more than one step passes without a check.
void FieldPath::CheckAssign(const Node& value) const {
    // Reading access keeps setters from running; a plain field does change, in a scene that is thrown away.
    if (bound && steps.size() == 1) Visit(Access::read, [&](Place place) { place.Read(value, GetReader()); });
}

void FieldPath::Invoke(std::span<const Node> arguments) const {
    if (!HasTarget()) RaiseNoTarget();
    if (steps.size() != 1) throw Fault("'{}' is not an operation", text);
    const Place target = componentClass ? FindComponent()->Reflect() : PlaceOf(*FindObject());
    // The type is taken from the component found, not from the class named in the path, so that it
    // belongs to the same component as the address.
    const TypeInfo& type = componentClass ? *FindComponent()->Class().type : TargetType();
    type.Invoke(target.address, steps.front(), arguments, GetReader());
}

void FieldPath::CheckInvoke(std::span<const Node> arguments) const {
    if (steps.size() != 1) throw Fault("'{}' is not an operation", text);
    // The address is null because the target need not exist yet.
    TargetType().Invoke(nullptr, steps.front(), arguments, GetReader());
}

// The 0 also keeps `Event::ReadAction` from waiting for a value, since the written arguments plus
// one are never 0.
std::size_t FieldPath::Arity() const {
    const TypeInfo::OperationInfo* operation = TargetType().FindOperation(steps.front());
    return operation ? operation->arity : 0;
}

}  // namespace engine
