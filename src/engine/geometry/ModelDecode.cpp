#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/geometry/Model.h"

namespace engine {
namespace {

template <class T>
const T& Numbered(const std::vector<T>& items, int number) {
    const auto index = static_cast<std::size_t>(number);
    if (number < 0 || index >= items.size()) throw Fault("it refers to data that it lacks");
    return items[index];
}

/// The values of an accessor, which must be packed tightly, as `Encode` leaves them.
template <class T>
std::vector<T> Fetch(const tinygltf::Model& file, int number, int type, int componentType) {
    const tinygltf::Accessor& accessor = Numbered(file.accessors, number);
    const tinygltf::BufferView& view = Numbered(file.bufferViews, accessor.bufferView);
    const std::vector<unsigned char>& buffer = Numbered(file.buffers, view.buffer).data;
    if (accessor.type != type || accessor.componentType != componentType || accessor.byteOffset != 0 ||
        view.byteStride != 0) {
        throw Fault("its data is laid out in an unknown way");
    }
    if (accessor.count == 0 || view.byteOffset > buffer.size() ||
        accessor.count > (buffer.size() - view.byteOffset) / sizeof(T)) {
        throw Fault("its data is cut short");
    }
    std::vector<T> values(accessor.count);
    std::memcpy(values.data(), &buffer[view.byteOffset], values.size() * sizeof(T));
    return values;
}

template <class T>
std::vector<T> FetchAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                              const char* name) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) throw Fault("a mesh has no {}", name);
    constexpr bool floats = std::same_as<typename T::value_type, float>;
    // The format numbers its vector types by their length.
    std::vector<T> values =
        Fetch<T>(file, found->second, T::length(),
                 floats ? TINYGLTF_COMPONENT_TYPE_FLOAT : TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT);
    if constexpr (floats) {
        const auto finite = [](const T& value) { return std::isfinite(glm::dot(value, value)); };
        if (!std::ranges::all_of(values, finite)) throw Fault("a {} is not a number", name);
    }
    return values;
}

Mesh FetchMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Mesh mesh;
    if (primitive.material >= 0) mesh.material = Numbered(file.materials, primitive.material).name;
    mesh.lightmapped = primitive.attributes.contains("TEXCOORD_1");

    const auto positions = FetchAttribute<Vec3>(file, primitive, "POSITION");
    const auto normals = FetchAttribute<Vec3>(file, primitive, "NORMAL");
    const auto uvs = FetchAttribute<Vec2>(file, primitive, "TEXCOORD_0");
    const auto colors = FetchAttribute<glm::u16vec4>(file, primitive, "COLOR_0");
    const std::size_t count = positions.size();
    const auto lightmapUvs = mesh.lightmapped ? FetchAttribute<Vec2>(file, primitive, "TEXCOORD_1")
                                              : std::vector<Vec2>(count, Vec2(0));
    if (normals.size() != count || uvs.size() != count || colors.size() != count ||
        lightmapUvs.size() != count) {
        throw Fault("the attributes of a mesh differ in length");
    }
    constexpr Vec3 mirror{1, 1, -1};
    mesh.vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        mesh.vertices.push_back({positions[i] * mirror, normals[i] * mirror, uvs[i],
                                 Color(colors[i]) / 65535.0F, lightmapUvs[i]});
    }

    mesh.indices = Fetch<std::uint32_t>(file, primitive.indices, TINYGLTF_TYPE_SCALAR,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || mesh.indices.size() % 3 != 0) {
        throw Fault("a mesh is not made of triangles");
    }
    if (std::ranges::max(mesh.indices) >= count)
        throw Fault("a triangle refers to a vertex that is not there");
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return mesh;
}

tinygltf::Model Unpack(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    // A model stands alone: it may not make the loader open other files.
    loader.SetFsCallbacks({});
    loader.RemoveImageLoader();
    tinygltf::Model file;
    std::string error;
    std::string warning;
    if (!loader.LoadBinaryFromMemory(&file, &error, &warning,
                                     reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        throw Fault("{}", Trim(error.substr(0, error.find('\n'))));
    }
    return file;
}

}  // namespace

Model Model::Decode(std::string_view bytes, std::string_view name) try {
    const tinygltf::Model file = Unpack(bytes);
    Model model;
    for (const tinygltf::Mesh& mesh : file.meshes) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            model.meshes.push_back(FetchMesh(file, primitive));
        }
    }
    model.bounds = model.Measure();
    return model;
} catch (const Fault& fault) {
    throw Fault("{} is not a sound model: {}", name, fault.what());
}

}  // namespace engine
