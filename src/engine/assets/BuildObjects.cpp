/*
 * Turns expanded nodes into objects under a parent, in two passes. `Build` makes the objects and
 * their components and puts the components' fields aside in a list; `BuildAll` then reads those
 * fields, when the objects they may name exist. The steps run through an `Attempt`, by which
 * `BuildObjects` stops at the first mistake while `CheckObjects` notes it and goes on. The nodes
 * must stay in place during the build, as the list points into them.
 */
#include "engine/assets/Assets.h"
#include "engine/assets/ReadListener.h"
#include "engine/assets/SceneFile.h"

namespace engine {
namespace {

/// A component whose fields are still to be read: they may name objects that come later in the file.
struct Unread {
    Component* component;
    const Node* fields;
};

bool NamesComponent(const std::string& key) {
    return !key.empty() && (key.front() < 'a' || key.front() > 'z');
}

void ReadEntry(const Node& entry, SceneObject& object, std::vector<Unread>& unread) {
    const std::string& key = entry.key;
    if (NamesComponent(key)) {
        // "AudioSource 2" is looked up as "AudioSource". Without a space `find` gives `npos`, and
        // the whole key is taken.
        const ComponentClass& componentClass = object.GetWorld().classes.At(key.substr(0, key.find(' ')));
        if (!entry.IsMap()) entry.Fail("expected the fields of {} as a map; {{}} keeps all defaults", key);
        unread.push_back({&object.AddComponent(componentClass), &entry});
    } else if (key == "position") {
        object.SetLocalPosition(ReadAs<Vec3>(entry));
    } else if (key == "rotation") {
        object.SetLocalEuler(ReadAs<Vec3>(entry));
    } else if (key == "scale") {
        object.SetLocalScale(entry.IsList() ? ReadAs<Vec3>(entry) : Vec3(ReadAs<float>(entry)));
    } else if (key == "tag") {
        object.SetTag(entry.Text());
    } else if (key == "layer") {
        object.SetLayer(ReadAs<int>(entry));
    } else if (key == "active") {
        object.SetActive(ReadAs<bool>(entry));
    } else if (key != "name" && key != "children") {
        // Nodes from a scene or template file no longer have `template` or `changes`, as `Expand`
        // has used them up; the message lists them for whoever writes the file.
        entry.Fail(
            "unknown key '{}'; an object has name, template, position, rotation, scale, tag, layer, active, "
            "changes, children and Components",
            key);
    }
}

/// Runs a piece of work on a node, and decides what becomes of a mistake in it.
using Attempt = FunctionRef<void(const Node& node, FunctionRef<void()> work)>;

void Build(const Node& written, SceneObject& parent, std::vector<Unread>& unread, Attempt attempt) {
    SceneObject& object = parent.AddChild(written.At("name").Text());
    for (const Node& entry : written.Entries()) attempt(entry, [&] { ReadEntry(entry, object, unread); });
    if (const Node* children = written.Find("children")) {
        // A child has no attempt of its own, so a mistake in its name goes up to the attempt in
        // `BuildAll` and ends the work on the whole root object.
        for (const Node& child : children->items) Build(child, object, unread, attempt);
    }
}

void ReadField(Component& component, const Node& entry, bool checking) {
    // This is set on the component itself and is not looked for among its reflected fields.
    if (entry.key == "enabled") return component.SetEnabled(ReadAs<bool>(entry));
    const Reader reader{&component.GetWorld(), &component.Object(), checking};
    const Place place = component.Reflect();
    place.codec->Enter(place.address, entry.key, Access::write,
                       [&](Place field) { field.Read(entry, reader); });
}

std::vector<Unread> BuildAll(std::span<const Node> objects, SceneObject& parent, bool checking,
                             Attempt attempt) {
    std::vector<Unread> unread;
    for (const Node& object : objects) attempt(object, [&] { Build(object, parent, unread, attempt); });
    for (const Unread& each : unread) {
        for (const Node& entry : each.fields->items)
            attempt(entry, [&] { ReadField(*each.component, entry, checking); });
        // This component's fields have been gone through, but those of components later in the
        // list have not, so a listener cannot count on them.
        if (auto* listener = dynamic_cast<ReadListener*>(each.component))
            attempt(*each.fields, [&] { listener->OnFieldsRead(); });
    }
    return unread;
}

}  // namespace

void BuildObjects(std::span<const Node> objects, SceneObject& parent, bool checking) {
    const auto raise = [](const Node& node, FunctionRef<void()> work) { node.Blame(work); };
    for (const Unread& each : BuildAll(objects, parent, checking, raise)) {
        // Runs after the fields and listeners of all components, so one may be checked against
        // another.
        if (checking) raise(*each.fields, [&] { each.component->Validate(); });
    }
}

std::vector<std::string> CheckObjects(std::span<const Node> objects, SceneObject& parent) {
    std::vector<std::string> mistakes;
    // The innermost attempt catches a mistake, so the loops around it go on: two bad fields in one
    // component give two messages.
    const auto note = [&](const Node& node, FunctionRef<void()> work) {
        try {
            node.Blame(work);
        } catch (const Fault& fault) {
            mistakes.emplace_back(fault.what());
        }
    };
    const std::vector<Unread> built = BuildAll(objects, parent, true, note);
    // A field that could not be read would be reported once more, as missing.
    if (!mistakes.empty()) return mistakes;
    for (const Unread& each : built) note(*each.fields, [&] { each.component->Validate(); });
    return mistakes;
}

}  // namespace engine
