/*
 * Parses scene and template files into nodes with their templates filled in. `Expand` starts from
 * a copy of the named template's items, and `Overlay` lays the written entries over it, calling
 * `Expand` again for each added child. Templates come from `Assets`, which parses them with this
 * same code, so they are already expanded when used, and one that contains itself is caught there.
 */
#include "engine/assets/SceneFile.h"

#include "engine/assets/Assets.h"

namespace engine {
namespace {

Node Expand(const Node& object, Assets& assets);

void Merge(Node& map, const Node& entry) {
    Node* existing = map.Find(entry.key);
    if (!existing) {
        map.items.push_back(entry);
    } else if (existing->IsMap() && entry.IsMap()) {
        // {volume: 0.5} over {volume: 1, loop: true} gives {volume: 0.5, loop: true}. An inner `~`
        // replaces the value but keeps the key; taking keys away is left to `Overlay`.
        for (const Node& inner : entry.items) Merge(*existing, inner);
    } else {
        *existing = entry;
    }
}

void FindDescendants(Node& object, const std::string& path, std::string_view pathEnd,
                     std::vector<Node*>& found) {
    Node* children = object.Find("children");
    if (!children) return;
    for (Node& child : children->items) {
        const std::string childPath = path + "/" + child.At("name").Text();
        if (childPath.ends_with(pathEnd)) found.push_back(&child);
        FindDescendants(child, childPath, pathEnd, found);
    }
}

Node& FindDescendant(Node& object, const Node& change) {
    std::vector<Node*> found;
    // "Exhaust" becomes "/Exhaust", which fits "./Pipe/Exhaust" but not "./BigExhaust". A key with
    // "./" counts from the object itself, so "./Pipe" does not fit "./Engine/Pipe".
    FindDescendants(object, ".", change.key.starts_with("./") ? change.key : "/" + change.key, found);
    if (found.empty()) change.Fail("the template has no \"{}\" to change", change.key);
    if (found.size() > 1)
        change.Fail("the template has more than one \"{}\"; give more of its path", change.key);
    return *found.front();
}

/// Lays what is written in `over` over an object that is already expanded.
void Overlay(Node& object, const Node& over, Assets& assets) {
    for (const Node& entry : over.Entries()) {
        if (entry.key == "changes") {
            for (const Node& change : entry.Entries()) {
                if (change.Find("template")) change.Fail("a change cannot swap the template");
                // Changes may be nested; the inner paths then start at this descendant.
                Overlay(FindDescendant(object, change), change, assets);
            }
        } else if (entry.key == "children") {
            if (!object.Find("children"))
                object.items.push_back({.form = Node::Form::list, .key = "children"});
            for (const Node& child : entry.Elements())
                object.Find("children")->items.push_back(Expand(child, assets));
        } else if (entry.IsNone() && object.Find(entry.key)) {
            std::erase_if(object.items, [&](const Node& item) { return item.key == entry.key; });
        } else if (entry.key != "template") {
            Merge(object, entry);
        }
    }
}

Node Expand(const Node& object, Assets& assets) {
    Node expanded{.form = Node::Form::map, .file = object.file, .line = object.line};
    if (const Node* address = object.Find("template")) {
        // The items are copied, as the asset is shared and what follows is laid over them.
        address->Blame([&] { expanded.items = assets.Get<Template>(address->Text())->object.items; });
    }
    Overlay(expanded, object, assets);
    return expanded;
}

}  // namespace

Template Template::Parse(const AssetFile& file) {
    Node written = Node::Parse(file.bytes, file.name);
    if (!written.IsMap()) written.Fail("a template is one object, written as a map");
    // The address "Props/Generator" gives the name "Generator". It is added before `Expand`, so it
    // wins over the name of a template that this one uses.
    if (!written.Find("name")) {
        Node& name = written.items.emplace_back(Node::Scalar(Path(file.address).filename(), true));
        name.key = "name";
    }
    return {Expand(written, file.world.Use<Assets>())};
}

SceneFile SceneFile::Parse(const AssetFile& file) {
    const Node written = Node::Parse(file.bytes, file.name);
    SceneFile scene;
    // An object may leave out its name here if it has a template, whose own name then stays.
    for (const Node& object : written.Elements())
        scene.objects.push_back(Expand(object, file.world.Use<Assets>()));
    return scene;
}

}  // namespace engine
