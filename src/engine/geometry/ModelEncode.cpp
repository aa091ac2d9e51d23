/*
 * Writes a `Model` as a binary glTF in the layout that `Decode` accepts: one buffer, tightly
 * packed accessors, and one glTF mesh with a primitive for each `Mesh` that has indices. `Encode`
 * sets up the buffer and the mesh, lets `StoreMesh` fill them, and adds the node and scene before
 * `StoreSkin`, which refers to both. Numbers in the file are positions in tinygltf's lists, so the
 * order in which things are appended matters. Mirroring in z and swapping two indices of each
 * triangle undo what `Decode` does.
 */
#include <tiny_gltf.h>

#include <sstream>

#include "engine/base/Errors.h"
#include "engine/geometry/Model.h"

namespace engine {
namespace {

Vec3 Mirrored(Vec3 vector) { return {vector.x, vector.y, -vector.z}; }

/// Stores `values` in the file's one buffer and gives the number of their accessor.
template <class T>
int Store(tinygltf::Model& file, const std::vector<T>& values, int type, int componentType) {
    // The buffer must already be there; `Encode` adds it before the first mesh.
    std::vector<unsigned char>& buffer = file.buffers.front().data;
    const std::span bytes(reinterpret_cast<const unsigned char*>(values.data()), values.size() * sizeof(T));

    tinygltf::BufferView& view = file.bufferViews.emplace_back();
    view.buffer = 0;
    // The view starts where the buffer ends so far. No padding is needed, because the types stored
    // here have sizes that are multiples of 4, which keeps each offset aligned for its components.
    view.byteOffset = buffer.size();
    view.byteLength = bytes.size();
    buffer.insert(buffer.end(), bytes.begin(), bytes.end());

    tinygltf::Accessor& accessor = file.accessors.emplace_back();
    accessor.bufferView = static_cast<int>(file.bufferViews.size()) - 1;
    accessor.type = type;
    accessor.componentType = componentType;
    // Colours are the only shorts, and they stand for fractions of 65535. Joint numbers are bytes
    // and must be read as whole numbers.
    accessor.normalized = componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    accessor.count = values.size();
    return static_cast<int>(file.accessors.size()) - 1;
}

void StoreInfluences(tinygltf::Model& file, tinygltf::Primitive& primitive, const Mesh& mesh) {
    std::vector<glm::u8vec4> joints;
    std::vector<Vec4> weights;
    for (const Influence& influence : mesh.influences) {
        // A joint without a share is written as 0; `FetchInfluences` puts the first joint in its
        // place when reading.
        joints.emplace_back(influence.joints[0], influence.second > 0 ? influence.joints[1] : 0, 0, 0);
        weights.emplace_back(1 - influence.second, influence.second, 0, 0);
    }
    primitive.attributes["JOINTS_0"] =
        Store(file, joints, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE);
    primitive.attributes["WEIGHTS_0"] =
        Store(file, weights, TINYGLTF_TYPE_VEC4, TINYGLTF_COMPONENT_TYPE_FLOAT);
}

/// The joints lie side by side under one node: how they hang together is the rig's to say.
void StoreSkin(tinygltf::Model& file, const std::vector<Model::Joint>& joints) {
    tinygltf::Skin& skin = file.skins.emplace_back();
    std::vector<Mat4> fromRest;
    for (const Model::Joint& joint : joints) {
        const Vec3 at = Mirrored(joint.at);
        // The number of the node that is appended next. Node 0 carries the mesh, so the joints
        // start at 1.
        skin.joints.push_back(static_cast<int>(file.nodes.size()));
        tinygltf::Node& node = file.nodes.emplace_back();
        node.name = joint.name;
        node.translation = {at.x, at.y, at.z};
        // A joint at rest is only moved, not turned or scaled, so moving back by its place is the
        // whole inverse.
        fromRest.push_back(Pose{-at}.Matrix());
    }
    skin.inverseBindMatrices = Store(file, fromRest, TINYGLTF_TYPE_MAT4, TINYGLTF_COMPONENT_TYPE_FLOAT);
    file.nodes.front().skin = 0;
    // Again the number of a node not yet appended: after three joints, 1 to 3, the parent is node
    // 4.
    file.scenes.front().nodes.push_back(static_cast<int>(file.nodes.size()));
    file.nodes.emplace_back().children = skin.joints;
}

tinygltf::Primitive StoreMesh(tinygltf::Model& file, const Mesh& mesh) {
    tinygltf::Primitive primitive;
    primitive.mode = TINYGLTF_MODE_TRIANGLES;
    // Gathers one property of each vertex into a list of its own and stores it under `name`; the
    // type that `pick` returns sets the element's size.
    const auto attribute = [&](const char* name, int type, auto pick,
                               int componentType = TINYGLTF_COMPONENT_TYPE_FLOAT) {
        std::vector<decltype(pick(Vertex()))> values;
        values.reserve(mesh.vertices.size());
        for (const Vertex& vertex : mesh.vertices) values.push_back(pick(vertex));
        primitive.attributes[name] = Store(file, values, type, componentType);
    };

    attribute("POSITION", TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return Mirrored(v.position); });
    const Bounds bounds = mesh.Measure();
    // This must directly follow the positions, whose accessor is still the last. Negating z swaps
    // its ends: 2 to 5 in the mesh is -5 to -2 in the file.
    file.accessors.back().minValues = {bounds.min.x, bounds.min.y, -bounds.max.z};
    file.accessors.back().maxValues = {bounds.max.x, bounds.max.y, -bounds.min.z};
    attribute("NORMAL", TINYGLTF_TYPE_VEC3, [](const Vertex& v) { return Mirrored(v.normal); });
    attribute("TEXCOORD_0", TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return v.uv; });
    if (mesh.lightmapped)
        attribute("TEXCOORD_1", TINYGLTF_TYPE_VEC2, [](const Vertex& v) { return v.lightmapUv; });
    // Clamping keeps a channel above 1 from overflowing 16 bits, and rounding keeps a product just
    // below a whole number from losing one.
    attribute(
        "COLOR_0", TINYGLTF_TYPE_VEC4,
        [](const Vertex& v) { return glm::u16vec4(glm::round(glm::clamp(v.color, 0.0F, 1.0F) * 65535.0F)); },
        TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);

    if (!mesh.influences.empty()) StoreInfluences(file, primitive, mesh);

    std::vector<std::uint32_t> indices = mesh.indices;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) std::swap(indices[i + 1], indices[i + 2]);
    primitive.indices = Store(file, indices, TINYGLTF_TYPE_SCALAR, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);

    if (!mesh.material.empty()) {
        // Each mesh gets an entry of its own, even if names repeat. A mesh without a material
        // keeps tinygltf's -1, which `FetchMesh` reads as none.
        primitive.material = static_cast<int>(file.materials.size());
        file.materials.emplace_back().name = mesh.material;
    }
    return primitive;
}

}  // namespace

std::string Model::Encode() const {
    tinygltf::Model file;
    file.asset.version = "2.0";
    // Without triangles just the version is written, and joints are dropped as well.
    if (TriangleCount() > 0) {
        file.buffers.emplace_back();
        tinygltf::Mesh& whole = file.meshes.emplace_back();
        for (const Mesh& mesh : meshes) {
            // An empty mesh would give empty accessors, which `Fetch` refuses.
            if (!mesh.indices.empty()) whole.primitives.push_back(StoreMesh(file, mesh));
        }
        file.nodes.emplace_back().mesh = 0;
        file.scenes.emplace_back().nodes = {0};
        file.defaultScene = 0;
        if (!joints.empty()) StoreSkin(file, joints);
    }
    std::ostringstream stream;
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&file, stream, false, true)) {
        throw Fault("the model could not be encoded");
    }
    return std::move(stream).str();
}

}  // namespace engine
