/*
 * Sends a model of two meshes through its bytes and back, damages those bytes in several ways, and
 * mirrors a mesh. TwoMeshes builds a fresh model on each call, so a test can spoil its copy
 * freely.
 */
#include "engine/geometry/Model.h"

#include <gmock/gmock.h>

#include "engine/base/Errors.h"

namespace engine {
namespace {

Model TwoMeshes() {
    Mesh plain{.vertices = {{{0, 0, 2}, {0, 0, -1}}, {{0, 1, 2}, {0, 0, -1}}, {{1, 0, 2}, {0, 0, -1}}},
               .indices = {0, 1, 2}};
    Mesh lit = plain;
    lit.material = "Walls/Кирпич";
    lit.lightmapped = true;
    // One vertex differs from the plain mesh in each of its fields, so that a field lost or
    // swapped on the way shows.
    lit.vertices[1] = {{-3, 1, 5}, {0, 1, 0}, {2.5F, -1}, {1, 0, 1, 0}, {0.25F, 0.75F}};
    return {{plain, lit}};
}

TEST(Model, ComesBackFromItsBytes) {
    const Model written = TwoMeshes();
    const Model read = Model::Decode(written.Encode(), "a");
    const auto fields = [](const Vertex& v) {
        return std::tuple(v.position, v.normal, v.uv, v.color, v.lightmapUv);
    };
    ASSERT_EQ(read.meshes.size(), 2U);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(read.meshes[i].material, written.meshes[i].material);
        EXPECT_EQ(read.meshes[i].lightmapped, written.meshes[i].lightmapped);
        EXPECT_EQ(read.meshes[i].indices, written.meshes[i].indices);
        EXPECT_TRUE(
            std::ranges::equal(read.meshes[i].vertices, written.meshes[i].vertices, {}, fields, fields));
    }
    // TwoMeshes sets no bounds, so these have to come from the positions of both meshes: the lit
    // corner at (-3, 1, 5) gives the least x and the greatest z.
    EXPECT_EQ(read.bounds.min, Vec3(-3, 0, 2));
    EXPECT_EQ(read.bounds.max, Vec3(1, 1, 5));
}

TEST(Model, RefusesUnsoundBytes) {
    const std::string sound = TwoMeshes().Encode();
    Model strayIndex = TwoMeshes();
    // Three vertices allow the indices 0 to 2, so 3 is the first one too many.
    strayIndex.meshes[0].indices[1] = 3;
    Model notANumber = TwoMeshes();
    notANumber.meshes[0].vertices[0].normal.x = std::numeric_limits<float>::quiet_NaN();
    std::string overlong = sound;
    // The new text is as long as the old, so the bytes keep their length and layout and only the
    // count is wrong.
    overlong.replace(overlong.rfind(R"("count":3)"), 9, R"("count":9)");

    for (const std::string& bytes :
         {std::string(), sound.substr(0, sound.size() / 2), sound.substr(0, sound.size() - 4),
          strayIndex.Encode(), notANumber.Encode(), overlong}) {
        EXPECT_THAT([&] { Model::Decode(bytes, "Crate"); },
                    testing::ThrowsMessage<Fault>(testing::StartsWith("Crate is not")));
    }
}

TEST(Mesh, KeepsItsFrontsWhenMirrored) {
    Mesh mirrored;
    mirrored.Append(TwoMeshes().meshes[0], {.scale = {1, 1, -2}});
    const auto corner = [&](std::size_t i) { return mirrored.vertices[mirrored.indices[i]]; };
    EXPECT_EQ(corner(0).normal, axis::forward);
    // A mirror turns the corners round unless two of them are exchanged. The cross product of the
    // edges is (0, 0, -1) before, and has to follow the normal to (0, 0, 1) after.
    EXPECT_EQ(glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position),
              axis::forward);
}

}  // namespace
}  // namespace engine
