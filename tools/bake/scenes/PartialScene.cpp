/*
 * Copies a scene file's objects, strips component entries of unknown classes at every depth, and
 * builds the rest.
 */
#include "bake/scenes/PartialScene.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFile.h"

namespace bake {
namespace {

void KeepOnlyKnown(Node& object, const ComponentClasses& classes) {
    std::erase_if(object.items, [&](const Node& entry) {
        // The class is the key up to its first space, or all of it if there is none.
        return entry.IsMap() && !classes.Find(entry.key.substr(0, entry.key.find(' ')));
    });
    if (Node* children = object.Find("children")) {
        for (Node& child : children->items) KeepOnlyKnown(child, classes);
    }
}

}  // namespace

void BuildPartialScene(const std::string& address, SceneObject& root) {
    const World& world = root.GetWorld();
    // A copy, so that the trimming leaves the loaded asset whole.
    std::vector<Node> objects = world.Use<Assets>().Get<SceneFile>(address)->objects;
    for (Node& object : objects) KeepOnlyKnown(object, world.classes);
    BuildObjects(objects, root, true);
}

}  // namespace bake
