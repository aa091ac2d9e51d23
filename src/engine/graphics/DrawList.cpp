/*
 * Gathers triangles in one vertex array and cuts it into batches, each a run with one texture and
 * clip.
 */
#include "engine/graphics/DrawList.h"

namespace engine {

void DrawList::AddTriangles(const std::shared_ptr<const Texture>& texture,
                            std::span<const DrawVertex> corners) {
    if (corners.empty()) return;
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != clip) {
        // Comes before the insert, while the array's size is still the index of the batch's first
        // vertex.
        batches.push_back({texture, clip, static_cast<int>(vertices.size())});
    }
    batches.back().count += static_cast<int>(corners.size());
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void DrawList::AddQuad(const std::shared_ptr<const Texture>& texture,
                       const std::array<DrawVertex, 4>& corners) {
    AddTriangles(texture, std::array{corners[0], corners[1], corners[2], corners[0], corners[2], corners[3]});
}

void DrawList::Clear() {
    vertices.clear();
    batches.clear();
    // Otherwise the last clip would still hold when the list is filled again.
    clip.reset();
}

}  // namespace engine
