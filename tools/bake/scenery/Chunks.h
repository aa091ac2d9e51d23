#pragma once

#include "bake/scenery/Atlas.h"

namespace bake {

/// The pieces merged by material, and cut up by place so that most can be left undrawn.
struct Chunks {
    Chunks(const std::vector<Piece>& pieces, const Atlas& atlas);

    Model model;
    /// The site of each vertex of the meshes that are not lightmapped, in their order.
    std::vector<std::size_t> vertexSites;
    /// For each mesh, the renderers that it was merged from: see `SceneryChunk::sources`.
    std::vector<std::vector<std::string>> sources;
};

}  // namespace bake
