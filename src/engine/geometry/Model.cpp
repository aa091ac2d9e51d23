/*
 * Measures meshes and joins them, working on vertices and indices alone. `Append` leaves the
 * material, the lightmap flag and the influences of the mesh it extends as they were.
 */
#include "engine/geometry/Model.h"

namespace engine {

Bounds Mesh::Measure() const {
    Bounds bounds;
    for (const Vertex& vertex : vertices) bounds.Include(vertex.position);
    return bounds;
}

void Mesh::Append(const Mesh& other, const Pose& pose) {
    const Vec3 scale = pose.scale;
    // One or three negative factors turn the shape inside out: (-1, 1, 1) mirrors, (-1, -1, 1)
    // merely rotates.
    const bool mirrored = scale.x * scale.y * scale.z < 0;
    // Proportional to 1 / scale, but sound for a scale of zero too.
    const Vec3 normalScale =
        Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) * (mirrored ? -1.0F : 1.0F);
    // With 10 vertices already here, index 2 of `other` becomes 12.
    const auto first = static_cast<std::uint32_t>(vertices.size());
    for (Vertex vertex : other.vertices) {
        vertex.position = pose.Apply(vertex.position);
        const Vec3 normal = normalScale * vertex.normal;
        // A normal that the scale flattens to nothing keeps its old direction, which avoids a
        // division by zero.
        if (const float length = glm::length(normal); length > 0) vertex.normal = normal / length;
        vertex.normal = pose.rotation * vertex.normal;
        vertices.push_back(vertex);
    }
    // Mirroring reverses the winding, so a, b, c is stored as a, c, b to keep its front.
    for (std::size_t i = 0; i < other.indices.size(); i += 3) {
        indices.push_back(first + other.indices[i]);
        indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
        indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
    }
}

Model Model::Parse(const AssetFile& file) { return Decode(file.bytes, file.name); }

std::size_t Model::TriangleCount() const {
    std::size_t count = 0;
    for (const Mesh& mesh : meshes) count += mesh.TriangleCount();
    return count;
}

Bounds Model::Measure() const {
    Bounds box;
    for (const Mesh& mesh : meshes) {
        for (const Vertex& vertex : mesh.vertices) box.Include(vertex.position);
    }
    return box;
}

}  // namespace engine
