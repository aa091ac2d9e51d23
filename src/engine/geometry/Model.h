#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/base/Math.h"

namespace engine {

struct Vertex {
    Vec3 position{0};
    Vec3 normal{0, 1, 0};
    Vec2 uv{0};          ///< (0, 0) is the top left of a picture: the first pixel of its file.
    Color color{1};      ///< Multiplies the material's. Files keep 16 bits of each channel.
    Vec2 lightmapUv{0};  ///< Means something only where `Mesh::lightmapped` says so.
};

/// The two joints of its model that a vertex follows.
struct Influence {
    std::array<std::uint8_t, 2> joints{};
    float second = 0;  ///< The second's share; the first has the rest.
};

/// Triangles of one material. Seen from its front a triangle a, b, c runs clockwise, and
/// `cross(b - a, c - a)` points at the viewer.
struct Mesh {
    std::string material;  ///< An address; empty for plain vertex colour.
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;  ///< Three for each triangle, each below `vertices.size()`.
    bool lightmapped = false;
    std::vector<Influence> influences;  ///< One for each vertex of a skinned model; else none.

    std::size_t TriangleCount() const { return indices.size() / 3; }
    Bounds Measure() const;

    /// Adds the triangles of `other`, moved by `pose`. Fronts stay fronts under a mirroring scale.
    void Append(const Mesh& other, const Pose& pose = {});
};

/// A shape to draw or collide with, kept as binary glTF. That format is right-handed, so files hold the
/// mirror image in z, wound the other way.
struct Model {
    static constexpr AssetKind kind{"models", ".glb"};
    static Model Parse(const AssetFile& file);

    /// Where a bone is at rest.
    struct Joint {
        std::string name;
        Vec3 at{0};
        float reach = 0;  ///< To the farthest vertex that follows it. Set by `Decode`.
    };

    /// Raises a `Fault` for bytes that are not a sound model, with `name` in its message.
    static Model Decode(std::string_view bytes, std::string_view name);
    /// Meshes without triangles are left out.
    std::string Encode() const;

    std::size_t TriangleCount() const;
    Bounds Measure() const;

    std::vector<Mesh> meshes;
    Bounds bounds;              ///< Set by `Decode`. Who builds a model by hand sets it from `Measure`.
    std::vector<Joint> joints;  ///< Of a skinned model, in the order of its rig.
};

}  // namespace engine
