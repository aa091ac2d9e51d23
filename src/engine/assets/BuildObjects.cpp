#include "engine/assets/Assets.h"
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
        entry.Fail(
            "unknown key '{}'; an object has name, template, position, rotation, scale, tag, layer, active, "
            "changes, children and Components",
            key);
    }
}

void Build(const Node& written, SceneObject& parent, std::vector<Unread>& unread) {
    SceneObject& object = parent.AddChild(written.At("name").Text());
    for (const Node& entry : written.Entries()) entry.Blame([&] { ReadEntry(entry, object, unread); });
    if (const Node* children = written.Find("children")) {
        for (const Node& child : children->items) Build(child, object, unread);
    }
}

void ReadFields(Component& component, const Node& fields, bool checking) {
    const Reader reader{&component.GetWorld(), &component.Object(), checking};
    const Place place = component.Reflect();
    for (const Node& entry : fields.items) {
        if (entry.key == "enabled") {
            component.SetEnabled(ReadAs<bool>(entry));
            continue;
        }
        entry.Blame([&] {
            place.codec->Enter(place.address, entry.key, Access::write,
                               [&](Place field) { field.Read(entry, reader); });
        });
    }
}

}  // namespace

void BuildObjects(std::span<const Node> objects, SceneObject& parent, bool checking) {
    std::vector<Unread> unread;
    for (const Node& object : objects) Build(object, parent, unread);
    for (const Unread& each : unread) ReadFields(*each.component, *each.fields, checking);
    if (!checking) return;
    for (const Unread& each : unread) each.fields->Blame([&] { each.component->Validate(); });
}

}  // namespace engine
