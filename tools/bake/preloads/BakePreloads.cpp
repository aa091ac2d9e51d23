/*
 * Loads a scene as the game would, notes each file looked up on the way, and writes the loaded
 * ones as two YAML lists, first for the objects and then for the scenery.
 */
#include "bake/preloads/BakePreloads.h"

#include <set>

#include "engine/Engine.h"
#include "engine/assets/Assets.h"
#include "engine/assets/Preloads.h"
#include "engine/assets/SceneFile.h"
#include "engine/scenery/Scenery.h"
#include "game/Game.h"

namespace bake {

void BakePreloads(Job& job) {
    std::set<std::string> looked;
    World world(0);
    AddEngine(world, {.content = job.BakedContent([&](const std::string& file) { looked.insert(file); })});
    game::AddGame(world);
    auto& assets = world.Use<Assets>();

    std::string yaml;
    const auto list = [&](std::string_view name) {
        yaml += fmt::format("{}:\n", name);
        // Taking the set leaves it empty for the next list. Being sorted and without duplicates,
        // it gives the same text each time.
        for (const std::string& file : std::exchange(looked, {})) {
            if (assets.CanPreload(file) && assets.IsLoaded(file)) yaml += fmt::format("  - \"{}\"\n", file);
        }
    };

    const std::string scene = job.Address();
    SceneObject root(world);
    BuildObjects(assets.Get<SceneFile>(scene)->objects, root);
    // Also holds what setting up the engine and the game looked up.
    list("objects");
    if (assets.Has<Scenery>(scene)) assets.Get<Scenery>(scene);
    list("scenery");
    job.Write(fmt::format("{}/{}{}", Preloads::kind.folder, scene, Preloads::kind.extension), yaml);
}

}  // namespace bake
