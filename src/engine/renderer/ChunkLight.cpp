/*
 * Decides which baked light set and which lightmap each scenery chunk is drawn with. The
 * constructor ties chunks to live renderers by scene path, once. `Update` then reads the
 * renderers' lightmap indexes each frame and looks them up in `entries`, which `ReadEntries`
 * rebuilds when the scene's list has changed. The outer lists run parallel to `scenery.chunks`,
 * and the sets are told apart by their place in `scenery.sets`.
 */
#include "engine/renderer/ChunkLight.h"

#include <unordered_map>
#include <unordered_set>

#include "engine/assets/Assets.h"
#include "engine/graphics/Environment.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {
namespace {

/// Those of `wanted` that the tree below `object` has, by their paths. Of two with one path, the first in
/// the scene's order is taken, as the bake can tell them apart no better.
void FindRenderers(SceneObject& object, const std::string& path,
                   const std::unordered_set<std::string_view>& wanted,
                   std::unordered_map<std::string_view, MeshRenderer*>& found) {
    auto* renderer = object.Find<MeshRenderer>();
    // The key is the view held in `wanted`, which points into the scenery's own strings. A view of
    // `path` would dangle once this call returns.
    if (renderer && renderer->IsPartOfScenery() && wanted.contains(path))
        found.emplace(*wanted.find(path), renderer);
    for (const auto& child : object.Children())
        FindRenderers(*child, ScenePath(path, child->Name()), wanted, found);
}

}  // namespace

ChunkLight::ChunkLight(World& shown, const Scenery& baked)
    : world(shown), scenery(baked), chunks(baked.chunks.size()), probes(&baked.Set(0)) {
    std::unordered_set<std::string_view> wanted;
    for (const SceneryChunk& chunk : scenery.chunks)
        wanted.insert(chunk.sources.begin(), chunk.sources.end());
    std::unordered_map<std::string_view, MeshRenderer*> found;
    if (!wanted.empty()) FindRenderers(world.Root(), "", wanted, found);

    for (const SceneryChunk& chunk : scenery.chunks) {
        // Added even for a chunk whose sources are not found, so that `renderers[i]` still belongs
        // to chunk i.
        auto& own = renderers.emplace_back();
        for (const std::string& source : chunk.sources) {
            if (const auto renderer = found.find(source); renderer != found.end())
                own.emplace_back(renderer->second);
        }
    }
}

void ChunkLight::ReadEntries() {
    const Lightmaps& list = world.Use<Graphics>().lightmaps;
    readEntries = list.entries;
    entries.clear();
    auto& assets = world.Use<Assets>();
    for (const LightmapEntry& entry : list.entries) {
        // An entry that matches nothing keeps its empty choice, as `lightmapIndex` counts places
        // in this list.
        Choice& choice = entries.emplace_back();
        const auto set = std::ranges::find(scenery.sets, entry.color.address,
                                           [](const LightSet& baked) { return baked.lightmap.Address(); });
        if (set != scenery.sets.end()) {
            choice = {&*set, set->lightmap.Shared()};
        } else if (!entry.color.address.empty() && assets.Has<Texture>(entry.color.address)) {
            choice.lightmap = assets.Get<Texture>(entry.color.address).Shared();
        }
    }
}

void ChunkLight::Update(const Environment& environment) {
    if (world.Use<Graphics>().lightmaps.entries != readEntries) ReadEntries();
    const LightSet& scenes = scenery.Set(environment.lightSet);

    std::vector<std::size_t> vertices(scenery.sets.size());
    for (std::size_t i = 0; i < chunks.size(); ++i) {
        // The first renderer that still exists and has an index of 0 or more decides for the whole
        // chunk. An index past the end chooses nothing, yet ends the search too.
        const Choice* chosen = nullptr;
        for (const Ref<MeshRenderer>& source : renderers[i]) {
            const MeshRenderer* renderer = source.Get();
            if (!renderer || renderer->lightmapIndex < 0) continue;
            const auto index = static_cast<std::size_t>(renderer->lightmapIndex);
            if (index < entries.size()) chosen = &entries[index];
            break;
        }
        Choice& choice = chunks[i];
        // Set and lightmap fall back separately: an entry with just a texture takes the scene's
        // set but keeps its own lightmap.
        choice.set = chosen && chosen->set ? chosen->set : &scenes;
        choice.lightmap = chosen && chosen->lightmap ? chosen->lightmap : choice.set->lightmap.Shared();
        vertices[IndexOf(*choice.set)] += scenery.chunks[i].mesh->vertices.size();
    }

    // Ties go to the scene's own set, then to the first.
    probes = &scenes;
    for (std::size_t set = 0; set < vertices.size(); ++set) {
        // Strictly more, so with 300 vertices each the scene's set stays, and with 300 against 400
        // the other takes over.
        if (vertices[set] > vertices[IndexOf(*probes)]) probes = &scenery.sets[set];
    }
}

}  // namespace engine
