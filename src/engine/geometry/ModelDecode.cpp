/*
 * Turns the bytes of a binary glTF into a `Model`. `Unpack` parses them, the joints are read next,
 * and then each primitive becomes one `Mesh`, whose influences need both its finished vertices and
 * the joints. Nothing in the file is taken on trust: each reference, length and layout is checked
 * before it is used, and a `Fault` from any step leaves `Decode` with the model's name added.
 * Positions, normals and joints are mirrored in z on the way in, and triangles are rewound to
 * match.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Errors.h"
#include "engine/base/Text.h"
#include "engine/geometry/Model.h"

namespace engine {
namespace {

// tinygltf marks an absent reference with -1, so a missing one ends in the same `Fault` as one
// past the end.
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
    // A stride of zero means that the values follow one another without gaps, which the single
    // copy below relies on.
    if (accessor.type != type || accessor.componentType != componentType || accessor.byteOffset != 0 ||
        view.byteStride != 0) {
        throw Fault("its data is laid out in an unknown way");
    }
    // The offset is tested first so that the subtraction cannot wrap, and dividing avoids a
    // product that could overflow. With 100 bytes, an offset of 40 and values of 12 bytes, 60 / 12
    // allows 5 values and refuses 6. An empty accessor is refused too, so callers get at least one
    // value.
    if (accessor.count == 0 || view.byteOffset > buffer.size() ||
        accessor.count > (buffer.size() - view.byteOffset) / sizeof(T)) {
        throw Fault("its data is cut short");
    }
    std::vector<T> values(accessor.count);
    // Copied as bytes, because the buffer need not be aligned for T.
    std::memcpy(values.data(), &buffer[view.byteOffset], values.size() * sizeof(T));
    return values;
}

template <class T>
std::vector<T> FetchAttribute(const tinygltf::Model& file, const tinygltf::Primitive& primitive,
                              const char* name) {
    const auto found = primitive.attributes.find(name);
    if (found == primitive.attributes.end()) throw Fault("a mesh has no {}", name);
    // The component type that the file must declare follows from T: float, or else an unsigned
    // byte or short by its size.
    constexpr bool floats = std::same_as<typename T::value_type, float>;
    constexpr int whole = sizeof(typename T::value_type) == 1 ? TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE
                                                              : TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT;
    // The format numbers its vector types by their length.
    std::vector<T> values =
        Fetch<T>(file, found->second, T::length(), floats ? TINYGLTF_COMPONENT_TYPE_FLOAT : whole);
    if constexpr (floats) {
        // One NaN or infinity in any channel spoils the sum of squares. So does a finite value
        // whose square overflows a float, such as 1e20.
        const auto finite = [](const T& value) { return std::isfinite(glm::dot(value, value)); };
        if (!std::ranges::all_of(values, finite)) throw Fault("a {} is not a number", name);
    }
    return values;
}

Mesh FetchMesh(const tinygltf::Model& file, const tinygltf::Primitive& primitive) {
    Mesh mesh;
    if (primitive.material >= 0) mesh.material = Numbered(file.materials, primitive.material).name;
    // The second set of texture coordinates is itself the flag; `Encode` writes it for lightmapped
    // meshes only.
    mesh.lightmapped = primitive.attributes.contains("TEXCOORD_1");

    const auto positions = FetchAttribute<Vec3>(file, primitive, "POSITION");
    const auto normals = FetchAttribute<Vec3>(file, primitive, "NORMAL");
    const auto uvs = FetchAttribute<Vec2>(file, primitive, "TEXCOORD_0");
    const auto colors = FetchAttribute<glm::u16vec4>(file, primitive, "COLOR_0");
    const std::size_t count = positions.size();
    // Zeros stand in for a missing set, so that the length check and the loop below need no
    // special case.
    const auto lightmapUvs = mesh.lightmapped ? FetchAttribute<Vec2>(file, primitive, "TEXCOORD_1")
                                              : std::vector<Vec2>(count, Vec2(0));
    if (normals.size() != count || uvs.size() != count || colors.size() != count ||
        lightmapUvs.size() != count) {
        throw Fault("the attributes of a mesh differ in length");
    }
    constexpr Vec3 mirror{1, 1, -1};
    mesh.vertices.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // The colour's 16-bit channels are brought to 0 to 1: 65535 becomes 1.
        mesh.vertices.push_back({positions[i] * mirror, normals[i] * mirror, uvs[i],
                                 Color(colors[i]) / 65535.0F, lightmapUvs[i]});
    }

    mesh.indices = Fetch<std::uint32_t>(file, primitive.indices, TINYGLTF_TYPE_SCALAR,
                                        TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT);
    if (primitive.mode != TINYGLTF_MODE_TRIANGLES || mesh.indices.size() % 3 != 0) {
        throw Fault("a mesh is not made of triangles");
    }
    // The maximum of an empty list is undefined, but `Fetch` has already refused one.
    if (std::ranges::max(mesh.indices) >= count)
        throw Fault("a triangle refers to a vertex that is not there");
    // Mirroring in z reversed the winding, so 0, 1, 2 becomes 0, 2, 1 to keep the front in front.
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
        std::swap(mesh.indices[i + 1], mesh.indices[i + 2]);
    return mesh;
}

std::vector<Model::Joint> FetchJoints(const tinygltf::Model& file) {
    std::vector<Model::Joint> joints;
    // Without a skin the list stays empty, and `Decode` then reads no influences. Of several skins
    // the first counts.
    if (file.skins.empty()) return joints;
    for (const int number : file.skins.front().joints) {
        const tinygltf::Node& node = Numbered(file.nodes, number);
        if (node.translation.size() != 3) throw Fault("a joint has no place");
        // The translation is taken as it stands, without those of parent nodes, which fits the
        // unmoved parent that `Encode` writes.
        joints.push_back({node.name, Vec3(node.translation[0], node.translation[1], -node.translation[2])});
    }
    return joints;
}

/// Also widens the reach of the joints to the mesh's vertices.
void FetchInfluences(const tinygltf::Model& file, const tinygltf::Primitive& primitive, Mesh& mesh,
                     std::vector<Model::Joint>& joints) {
    const auto numbers = FetchAttribute<glm::u8vec4>(file, primitive, "JOINTS_0");
    const auto weights = FetchAttribute<Vec4>(file, primitive, "WEIGHTS_0");
    if (numbers.size() != mesh.vertices.size() || weights.size() != mesh.vertices.size())
        throw Fault("the attributes of a mesh differ in length");
    mesh.influences.reserve(numbers.size());
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Of the four joints and weights that the file holds for a vertex, two joints and the
        // second weight are used; the first weight is implied.
        const float second = weights[i].y;
        // A second joint without a share is replaced by the first. Joints 7 and 0 with a second
        // share of 0 become 7 and 7; otherwise the vertex would widen the reach of joint 0, which
        // it does not follow.
        mesh.influences.push_back({{numbers[i].x, second > 0 ? numbers[i].y : numbers[i].x}, second});
        for (const std::uint8_t number : mesh.influences.back().joints) {
            if (number >= joints.size()) throw Fault("a vertex follows a joint that is not there");
            Model::Joint& joint = joints[number];
            joint.reach = std::max(joint.reach, glm::distance(joint.at, mesh.vertices[i].position));
        }
    }
}

tinygltf::Model Unpack(std::string_view bytes) {
    tinygltf::TinyGLTF loader;
    // A model stands alone: it may not make the loader open other files.
    loader.SetFsCallbacks({});
    // Pictures need no decoding, since of a material only the name is read.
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

// The handler covers the whole body, so the helpers can raise a `Fault` without knowing the
// model's name.
Model Model::Decode(std::string_view bytes, std::string_view name) try {
    const tinygltf::Model file = Unpack(bytes);
    Model model{.joints = FetchJoints(file)};
    // The primitives of all meshes end up in one flat list; node transforms are not applied to
    // them.
    for (const tinygltf::Mesh& mesh : file.meshes) {
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            model.meshes.push_back(FetchMesh(file, primitive));
            if (!model.joints.empty()) FetchInfluences(file, primitive, model.meshes.back(), model.joints);
        }
    }
    model.bounds = model.Measure();
    return model;
} catch (const Fault& fault) {
    throw Fault("{} is not a sound model: {}", name, fault.what());
}

}  // namespace engine
