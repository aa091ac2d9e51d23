#pragma once

#include "engine/graphics/Lightmaps.h"
#include "engine/scenery/Scenery.h"
#include "engine/world/Ref.h"

namespace engine {

class Environment;
class MeshRenderer;

/// The light that each scenery chunk is drawn with, as its renderers' lightmap indexes choose it.
///
/// An entry of the scene's lightmap list stands for the baked set whose lightmap is its colour texture. One
/// whose texture is no set's lightmap lends only that texture, to the lightmapped chunks; their vertex light,
/// and all else, stay with `Environment::lightSet`, as for a renderer whose index selects no entry.
class ChunkLight {
public:
    struct Choice {
        const LightSet* set = nullptr;
        std::shared_ptr<const Texture> lightmap;
    };

    /// Finds the chunks' renderers in the current scene, once: those that come later are no part of it.
    ChunkLight(World& shown, const Scenery& baked);

    /// Chooses again, for this frame. Cheap: a few reads per chunk.
    void Update(const Environment& environment);

    const Choice& Of(std::size_t chunk) const { return chunks[chunk]; }
    /// Whose probes light the things that move: the set that the most scenery vertices are drawn with.
    const LightSet& Probes() const { return *probes; }

private:
    void ReadEntries();
    std::size_t IndexOf(const LightSet& set) const {
        return static_cast<std::size_t>(&set - scenery.sets.data());
    }

    World& world;
    const Scenery& scenery;
    /// Of each chunk, in the order of its sources; those not found are left out.
    std::vector<std::vector<Ref<MeshRenderer>>> renderers;
    /// What the list held when it was last read, and what each of its entries stands for.
    List<LightmapEntry> readEntries;
    std::vector<Choice> entries;
    std::vector<Choice> chunks;
    const LightSet* probes;
};

}  // namespace engine
