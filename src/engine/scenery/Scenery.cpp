#include "engine/scenery/Scenery.h"

#include "engine/assets/Assets.h"

namespace engine {

void LightSet::Describe(Type<LightSet>& type) { type.FIELD(lightmap).FIELD(vertexLight).FIELD(probes); }

std::span<const Texel> LightSet::VertexLight(const SceneryChunk& chunk) const {
    return std::span(vertexLight->texels).subspan(chunk.firstVertexLight, chunk.mesh->vertices.size());
}

Probe LightSet::LightAt(Vec3 position) const {
    for (const ProbeGrid& grid : probes) {
        if (grid.Contains(position)) return grid.At(position);
    }
    return probes.back().At(position);
}

void Scenery::Describe(Type<Scenery>& type) { type.FIELD(model).FIELD(sets); }

Scenery Scenery::Parse(const AssetFile& file) {
    const Node written = Node::Parse(file.bytes, file.name);
    auto scenery = ReadAs<Scenery>(written, {&file.world});

    std::size_t litVertices = 0;
    for (const Mesh& mesh : scenery.model->meshes) {
        SceneryChunk& chunk =
            scenery.chunks.emplace_back(&mesh, Asset<Material>(), mesh.Measure(), litVertices);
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
