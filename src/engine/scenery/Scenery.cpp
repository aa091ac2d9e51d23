/*
 * Reads a scene's baked light and matches it to the model's meshes, one chunk for each mesh.
 * `Parse` fills the chunks and rejects light that does not fit them, which lets the lookups in
 * `LightSet` go without checks. `chunks` is not a described field, so it is filled only by
 * `Parse`.
 */
#include "engine/scenery/Scenery.h"

#include "engine/assets/Assets.h"

namespace engine {

void LightSet::Describe(Type<LightSet>& type) { type.FIELD(lightmap).FIELD(vertexLight).FIELD(probes); }

std::span<const Texel> LightSet::VertexLight(const SceneryChunk& chunk) const {
    // Ask only for a chunk that is not lightmapped, as the others own no texels here.
    return std::span(vertexLight->texels).subspan(chunk.firstVertexLight, chunk.mesh->vertices.size());
}

Probe LightSet::LightAt(Vec3 position) const {
    for (const ProbeGrid& grid : probes) {
        if (grid.Contains(position)) return grid.At(position);
    }
    // `Parse` refuses a set without probes, so there is a last grid to fall back on.
    return probes.back().At(position);
}

void Scenery::Describe(Type<Scenery>& type) { type.FIELD(model).FIELD(sets).FIELD(sources); }

Scenery Scenery::Parse(const AssetFile& file) {
    const Node written = Node::Parse(file.bytes, file.name);
    auto scenery = ReadAs<Scenery>(written, {&file.world});

    const auto& meshes = scenery.model->meshes;
    if (!scenery.sources.empty() && scenery.sources.size() != meshes.size())
        written.Fail("the scenery names the sources of {} chunks, not {}", scenery.sources.size(),
                     meshes.size());
    // Counts the texels given out so far: meshes of 100, 50 (lightmapped) and 30 vertices start at
    // 0, 100 and 100, and need 130.
    std::size_t litVertices = 0;
    for (std::size_t i = 0; i < meshes.size(); ++i) {
        const Mesh& mesh = meshes[i];
        SceneryChunk& chunk =
            scenery.chunks.emplace_back(&mesh, Asset<Material>(), mesh.Measure(), litVertices);
        if (!scenery.sources.empty()) chunk.sources = scenery.sources[i];
        if (!mesh.material.empty()) chunk.material = file.world.Use<Assets>().Get<Material>(mesh.material);
        if (!mesh.lightmapped) litVertices += mesh.vertices.size();
    }

    if (scenery.sets.empty()) written.Fail("the scenery has no light");
    for (const LightSet& set : scenery.sets) {
        if (!set.lightmap || set.probes.empty() || set.vertexLight->texels.size() < litVertices)
            written.Fail("a set of light does not fit the scenery");
        for (const ProbeGrid& grid : set.probes) grid.Validate();
    }
    return scenery;
}

}  // namespace engine
