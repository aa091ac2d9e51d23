#include "bake/scenery/BakeScenery.h"

#include <fmt/ranges.h>

#include "bake/scenery/Chunks.h"
#include "bake/scenery/Probes.h"
#include "bake/scenery/Surfaces.h"
#include "engine/base/Random.h"
#include "engine/scenery/StoredLight.h"

namespace bake {
namespace {

constexpr int vertexLightWidth = 1024;

Texture Lightmap(const Lighting& lighting) {
    Texture picture = Texture::Filled(lighting.atlas.size.x, lighting.atlas.size.y, Texel(0));
    Random dither(0);
    for (std::size_t i = 0; i < picture.texels.size(); ++i) {
        // Noise where nothing is drawn would only make the file slower to read.
        const float rounding = lighting.atlas.sites[i].IsUsed() ? dither.Between(0, 1) : 0.5F;
        picture.texels[i] = EncodeLight(lighting.surfaces[i], rounding);
    }
    return picture;
}

Texture VertexLight(const Lighting& lighting, const std::vector<std::size_t>& sites) {
    const int rows = static_cast<int>(sites.size()) / vertexLightWidth + 1;
    Texture picture = Texture::Filled(vertexLightWidth, rows, Texel(0));
    for (std::size_t i = 0; i < sites.size(); ++i)
        picture.texels[i] = EncodeLight(lighting.surfaces[sites[i]]);
    return picture;
}

/// Writes a set's pictures into `folder`, and returns its entry in the scenery's file. Its lightmap joins
/// the scene's list of `lightmaps`.
std::string WriteSet(Job& job, const std::string& folder, const Lighting& lighting, const Chunks& chunks,
                     std::string& lightmaps) {
    // All are kept exact: the game reads the probes and the vertices' light, and ETC2 would tint the
    // lightmap's smooth light in blotches.
    const auto write = [&](std::string_view name, const Texture& picture) {
        job.Write(fmt::format("{}/{}/{}{}", Texture::kind.folder, folder, name, Texture::kind.extension),
                  picture.Encode());
        return fmt::format("{:?}", fmt::format("{}/{}", folder, name));
    };
    const std::string lightmap = write("Lightmap", Lightmap(lighting));
    lightmaps += fmt::format("  - {{color: {}}}\n", lightmap);
    std::string entry = fmt::format("  - lightmap: {}\n", lightmap);
    entry += fmt::format("    vertexLight: {}\n    probes:\n",
                         write("Vertices", VertexLight(lighting, chunks.vertexSites)));
    int number = 0;
    for (const ProbeGrid& grid : PlanProbes(lighting.scene.pieces)) {
        entry += fmt::format(
            "      - {{origin: [{}, {}, {}], spacing: {}, countX: {}, countY: {}, countZ: {}, picture: "
            "{}}}\n",
            grid.origin.x, grid.origin.y, grid.origin.z, grid.spacing, grid.countX, grid.countY, grid.countZ,
            write(fmt::format("Probes {}", number++), LightProbes(grid, lighting)));
    }
    return entry;
}

void WriteScenery(Job& job, StaticScene& scene) {
    const Atlas atlas(scene.pieces);
    const Tracer tracer(scene.pieces);
    const Chunks chunks(scene.pieces, atlas);

    const std::string address = "Scenery/" + job.Address();
    job.Write(fmt::format("models/{}.glb", address), chunks.model.Encode());
    std::string index = fmt::format("model: {:?}\nsets:\n", address);
    // The scene starts with one lightmap for each set, in their order: see `Lightmaps`.
    std::string lightmaps = "entries:\n";
    for (int set = 0; set < scene.LightSetCount(); ++set) {
        Lighting lighting{scene, atlas, tracer, scene.lamps};
        std::erase_if(lighting.lamps, [&](const Lamp& lamp) { return lamp.lightSet.value_or(set) != set; });
        LightSurfaces(lighting);
        index += WriteSet(job, fmt::format("{}/{}", address, set), lighting, chunks, lightmaps);
    }
    index += "sources:\n";
    for (const std::vector<std::string>& names : chunks.sources) index += fmt::format("  - {}\n", names);
    job.Write(fmt::format("scenery/{}.yaml", job.Address()), index);
    job.Write(fmt::format("lightmaps/{}.yaml", job.Address()), lightmaps);
}

}  // namespace

void BakeScenery(Job& job) {
    StaticScene scene = StaticScene::Gather(job);
    if (!scene.pieces.empty()) job.WriteUnlessKnown(scene.Checksum(), [&] { WriteScenery(job, scene); });
}

}  // namespace bake
