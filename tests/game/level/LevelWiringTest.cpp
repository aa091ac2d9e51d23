#include <functional>

#include "engine/graphics/MeshRenderer.h"
#include "engine/particles/Particles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "game/core/Interactables/InteractableObject.h"
#include "game/level/CutsceneManager.h"
#include "game/level/Objects/AutomaticDoor.h"
#include "game/level/Objects/FingerprintScanner.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// Every tag that the player's body acts on, and every door and scanner that acts by its name, in the level
/// where the story puts it, with what it acts on. The walkthroughs play the story through; this also catches
/// one that has gone from its level, or lost what it acts on, where no walkthrough passes.
class LevelWiring : public GameTest {
protected:
    std::vector<SceneObject*> Tagged(std::string_view tag) {
        std::vector<SceneObject*> all;
        GetWorld().Root().ForEachInTree([&](SceneObject& object) {
            if (object.HasTag(tag)) all.push_back(&object);
        });
        return all;
    }

    /// A volume that the player's body can enter: a trigger on the layer of level triggers.
    static bool IsVolume(const SceneObject& object) {
        const auto* collider = object.Find<Collider>();
        return collider && collider->IsTrigger() && object.Layer() == triggerLayer;
    }

    /// Entry `index` of a list of the player's body, as the scene fills it, or none.
    SceneObject* Entry(std::string_view list, int index) {
        const int count = std::stoi(Play("get PlayerController.{}.size", list));
        if (index >= count) return nullptr;
        std::string name = Play("get PlayerController.{}[{}]", list, index);
        name.pop_back();
        return name == "none" ? nullptr : &Object(name);
    }

    static constexpr int triggerLayer = 11;
};

/// What a tag needs besides its volume.
using Need = std::function<bool(const SceneObject& volume)>;

struct Level {
    const char* scene;
    std::vector<std::pair<const char*, Need>> tags;
    std::vector<const char*> doors;
    std::vector<const char*> scanners;
};

template <class T>
bool Has(const SceneObject* object) {
    return object && object->Find<T>();
}

TEST_F(LevelWiring, EveryTagDoorAndScannerActsInItsLevel) {
    const Need nothing = [](const SceneObject&) { return true; };
    const auto entry = [this](int index) { return Entry("gameObjects", index); };
    // Entries 0 to 12 have their outlines drawn by their renderers; an entry may be left empty.
    const Need outlined = [this](const SceneObject&) {
        if (std::stoi(Play("get PlayerController.gameObjects.size")) < 13) return false;
        for (int index = 0; index < 13; ++index) {
            const SceneObject* object = Entry("gameObjects", index);
            if (object && !Has<MeshRenderer>(object)) return false;
        }
        return true;
    };
    const Level levels[] = {
        {"Outside",
         {{"Outside Trigger 1", nothing},
          {"Outside Trigger 2", [&](const SceneObject&) { return entry(0) != nullptr; }},
          {"Outside Trigger 3", [&](const SceneObject&) { return Has<CutsceneManager>(entry(1)); }},
          {"Outside Trigger 4", nothing},
          {"Forester House Trigger 4", nothing}},
         {},
         {}},
        {"House", {{"Forester House Trigger 2", nothing}, {"Forester House Trigger 5", nothing}}, {}, {}},
        {"Explosion", {{"Checkpoint", nothing}}, {}, {}},
        {"Drosk 3",
         {{"Checkpoint", nothing},
          {"Disable Marker Trigger", nothing},
          {"Zombie Trigger", [this](const SceneObject&) { return Entry("enemies", 0) != nullptr; }},
          {"Room 19 Trigger", [](const SceneObject& volume) { return Has<InteractableObject>(&volume); }},
          {"Disinfection Trigger",
           [](const SceneObject& volume) {
               const auto& children = volume.Children();
               return children.size() >= 2 && Has<Particles>(children[0].get()) &&
                      Has<Particles>(children[1].get());
           }}},
         {"Automatic Door 19", "Automatic Door 47"},
         {"Fingerprint Scanner 1", "Fingerprint Scanner 2"}},
        {"Drosk 4",
         {{"Drosk 4 Trigger 1", [](const SceneObject& volume) { return volume.Parent() != nullptr; }},
          {"Drosk 4 Trigger 2", [&](const SceneObject&) { return Has<InteractableObject>(entry(0)); }},
          {"Elevator Trigger", [&](const SceneObject&) { return Has<BoxCollider>(entry(0)); }},
          {"Sweepo", nothing}},
         {"Automatic Door 29", "Automatic Door 30", "Automatic Door 33", "Automatic Door 38"},
         {}},
        {"Drosk 5",
         {{"Drosk 5 Trigger 1.1", outlined},
          {"Drosk 5 Trigger 1.2", outlined},
          {"Drosk 5 Trigger 2.1", outlined},
          {"Drosk 5 Trigger 2.2", outlined},
          {"Drosk 5 Trigger 3.1", outlined},
          {"Drosk 5 Trigger 3.2", outlined}},
         {},
         {}},
    };
    for (const Level& level : levels) {
        Play("load \"{}\"\nframes 2", level.scene);
        for (const auto& [tag, need] : level.tags) {
            const std::vector<SceneObject*> tagged = Tagged(tag);
            const bool acts =
                std::ranges::any_of(tagged, [&](SceneObject* v) { return IsVolume(*v) && need(*v); });
            EXPECT_TRUE(acts) << level.scene << ": \"" << tag << "\" (" << tagged.size() << " tagged)";
        }
        for (const char* door : level.doors) {
            EXPECT_TRUE(Object(door).Find<AutomaticDoor>()) << level.scene << ": " << door;
        }
        for (const char* scanner : level.scanners) {
            EXPECT_TRUE(Object(scanner).Find<FingerprintScanner>()) << level.scene << ": " << scanner;
        }
    }
}

}  // namespace
}  // namespace game
