#include "bake/scenery/Chunks.h"

#include <span>

namespace bake {
namespace {

/// A chunk is halved while its triangles times its length in metres come to more than this: one more draw
/// call is then cheaper than the triangles that would be drawn out of view.
constexpr float heaviestChunk = 8'000;
constexpr float shortestCut = 8.0F;
constexpr float longestChunk = 64.0F;

struct Face {
    std::size_t piece;
    std::size_t triangle;
    Vec3 centroid;
};

void Halve(std::span<Face> faces, FunctionRef<void(std::span<Face>)> emit) {
    Bounds box;
    for (const Face& face : faces) box.Include(face.centroid);
    const Vec3 size = box.Size();
    int axis = size.x > size.z ? 0 : 2;
    // Forests are culled by where they stand, not by height.
    if (size.y > 2 * size[axis]) axis = 1;
    const float length = size[axis];
    const bool heavy = length * static_cast<float>(faces.size()) > heaviestChunk;
    if (length < shortestCut || (!heavy && length < longestChunk)) return emit(faces);

    const auto far = std::ranges::stable_partition(
        faces, [&](const Face& face) { return face.centroid[axis] < box.Center()[axis]; });
    Halve(faces.first(faces.size() - far.size()), emit);
    Halve(faces.last(far.size()), emit);
}

/// The names, most triangles first; equal shares in the names' order, so that a bake is repeatable.
std::vector<std::string> BySharesDown(const std::map<std::string, std::size_t>& shares) {
    std::vector<std::pair<std::string, std::size_t>> ordered(shares.begin(), shares.end());
    std::ranges::stable_sort(ordered, std::greater(), &std::pair<std::string, std::size_t>::second);
    std::vector<std::string> names;
    names.reserve(ordered.size());
    for (auto& [name, share] : ordered) names.push_back(std::move(name));
    return names;
}

}  // namespace

Chunks::Chunks(const std::vector<Piece>& pieces, const Atlas& atlas) {
    std::map<std::pair<std::string, bool>, std::vector<Face>> groups;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Mesh& mesh = pieces[i].mesh;
        std::vector<Face>& group = groups[{mesh.material, mesh.lightmapped}];
        for (std::size_t triangle = 0; triangle < mesh.TriangleCount(); ++triangle)
            group.push_back({i, triangle, pieces[i].Centroid(triangle)});
    }

    const auto emit = [&](std::span<Face> faces) {
        const Mesh& sample = pieces[faces.front().piece].mesh;
        Mesh chunk{.material = sample.material, .lightmapped = sample.lightmapped};
        std::map<std::pair<std::size_t, std::uint32_t>, std::uint32_t> copies;
        std::map<std::string, std::size_t> shares;
        for (const Face& face : faces) {
            ++shares[pieces[face.piece].renderer];
            const Mesh& mesh = pieces[face.piece].mesh;
            for (const std::uint32_t index : std::span(mesh.indices).subspan(face.triangle * 3, 3)) {
                const auto [copy, isNew] =
                    copies.emplace(std::pair(face.piece, index), chunk.vertices.size());
                chunk.indices.push_back(copy->second);
                if (!isNew) continue;
                chunk.vertices.emplace_back(mesh.vertices[index]).lightmapUv /= Vec2(atlas.size);
                if (!chunk.lightmapped) vertexSites.push_back(atlas.firstVertexSite[face.piece] + index);
            }
        }
        model.meshes.push_back(std::move(chunk));
        sources.push_back(BySharesDown(shares));
    };
    for (auto& [kind, faces] : groups) Halve(faces, emit);
}

}  // namespace bake
