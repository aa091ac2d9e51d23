#pragma once

#include <span>

#include "engine/base/List.h"
#include "engine/geometry/Model.h"
#include "engine/graphics/Material.h"
#include "engine/scenery/ProbeGrid.h"

namespace engine {

/// Static triangles of one material that lie near each other, in world space.
struct SceneryChunk {
    /// Lit by the lightmap if it is `lightmapped`, else by `LightSet::VertexLight`.
    const Mesh* mesh = nullptr;
    Asset<Material> material;  ///< Empty for plain vertex colour.
    Bounds bounds;
    std::size_t firstVertexLight = 0;
    /// The paths of the static renderers that it was merged from, those that gave it most triangles first.
    /// It is drawn with the light that the first of them with a `MeshRenderer::lightmapIndex` selects.
    std::span<const std::string> sources;
};

/// The baked light of a scene in one state, such as "power off". Texels are read by `DecodeLight`.
struct LightSet {
    static void Describe(Type<LightSet>& type);

    /// One texel for each vertex of a chunk that is not lightmapped.
    std::span<const Texel> VertexLight(const SceneryChunk& chunk) const;
    /// For a thing that moves; ask at its middle.
    Probe LightAt(Vec3 position) const;

    Asset<Texture> lightmap;  ///< To be filtered, without mipmaps.
    Asset<Texture> vertexLight;
    List<ProbeGrid> probes;  ///< Fine ones first; the last covers the whole scene.
};

/// The path by which the bake names an object: from the top of the scene, with its ancestors' names.
inline std::string ScenePath(const std::string& parent, const std::string& name) {
    return parent.empty() ? name : parent + "/" + name;
}

/// What the bake makes of a scene's static renderers and lights. It has the scene's address; a scene without
/// static renderers has none.
struct Scenery {
    static constexpr AssetKind kind{"scenery", ".yaml"};
    static Scenery Parse(const AssetFile& file);
    static void Describe(Type<Scenery>& type);

    /// The set for `Environment::lightSet`; the nearest if there is no such set.
    const LightSet& Set(int index) const { return sets[std::clamp(index, 0, sets.Count() - 1)]; }

    Asset<Model> model;
    List<LightSet> sets;  ///< At least one.
    /// Those of each chunk, in order; or none at all, when every chunk follows `Environment::lightSet`.
    List<List<std::string>> sources;
    std::vector<SceneryChunk> chunks;
};

}  // namespace engine
