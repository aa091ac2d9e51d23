/*
 * Bakes small scenes written as text and reads the light back at chosen places, so that lightmaps,
 * vertex light, light in the air, chunk sources and rebaking are judged by their results. Yard's
 * constructor writes the project, bakes it and loads the scenery; LightOn then finds the surface
 * at a point and reads its light from a vertex or, through Filtered, from the lightmap. The
 * expected numbers are worked out from the scene texts, so moving a block or turning the moon
 * means working them out again.
 */
#include "engine/scenery/Scenery.h"

#include <gmock/gmock.h>

#include "bake/Project.h"
#include "bake/scenery/BakeScenery.h"
#include "engine/assets/Assets.h"
#include "engine/graphics/Lightmaps.h"
#include "engine/scenery/StoredLight.h"

namespace bake {
namespace {

const std::vector<Step> steps{{"scenery", Stage::levels, "scenes", BakeScenery, {}}};

/// A cube of side 1 about the origin, or only its top.
std::string Cube(bool whole) {
    // The order of the corners makes both triangles face up: going from (-0.5, -0.5) to (-0.5,
    // 0.5) to (0.5, 0.5) in x and z, the cross product of the edges points to +y. The other faces
    // are turned copies and depend on it too.
    Mesh top{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)})
        top.vertices.push_back({.position = Vec3(corner.x, 1, corner.y) / 2.0F});
    Mesh cube = top;
    for (const Vec3 turn :
         {Vec3(90, 0, 0), Vec3(180, 0, 0), Vec3(270, 0, 0), Vec3(0, 0, 90), Vec3(0, 0, 270)})
        cube.Append(top, {.rotation = FromEuler(turn)});
    return Model{.meshes = {whole ? cube : top}}.Encode();
}

float Filtered(const Texture& lightmap, Vec2 uv) {
    // Texel centres lie at half texels: across 4 texels, u = 0.5 gives 1.5, an equal blend of
    // texels 1 and 2. At u = 0 it gives -0.5, which the cast cuts to texel 0 with a share of 0; at
    // u = 1 the neighbour past the edge is held to texel 3.
    const Vec2 at = uv * Vec2(lightmap.width, lightmap.height) - 0.5F;
    const auto texel = [&](int x, int y) {
        return DecodeLight(lightmap.At(std::min(static_cast<int>(at.x) + x, lightmap.width - 1),
                                       std::min(static_cast<int>(at.y) + y, lightmap.height - 1)))
            .r;
    };
    const Vec2 share = glm::fract(glm::max(at, 0.0F));
    return glm::mix(glm::mix(texel(0, 0), texel(1, 0), share.x), glm::mix(texel(0, 1), texel(1, 1), share.x),
                    share.y);
}

struct Yard : Project {
    explicit Yard(std::string_view objects) : Project(steps) {
        Write("content/models/Cube.glb", Cube(true));
        Write("content/models/Top.glb", Cube(false));
        Write("content/templates/Block.yaml", "MeshRenderer: {model: Cube, static: true}");
        Write("content/templates/Floor.yaml",
              "{position: [0, -0.5, 0], scale: [20, 1, 20], MeshRenderer: {model: Top, static: true}}");
        Write("content/scenes/Yard.yaml", objects);
        BakeWell();
        World world(0);
        scenery = world.services.Add<Assets>(world, std::vector{ContentFolder::Baked(In("baked"))})
                      .Get<Scenery>("Yard");
    }

    /// The red light drawn at a place on a level, upturned surface.
    float LightOn(Vec3 place, int set = 0) const {
        for (const SceneryChunk& chunk : scenery->chunks) {
            const Mesh& mesh = *chunk.mesh;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                const auto corner = [&](std::size_t n) { return mesh.vertices[mesh.indices[i + n]]; };
                // Height alone tells a block's top from the floor beneath it, so a place must give
                // the surface's y to within 0.001.
                if (corner(0).normal.y < 0.9F || std::abs(corner(0).position.y - place.y) > 0.001F) continue;
                const auto flat = [](Vec3 point) { return Vec3(point.x, point.z, 1); };
                const glm::mat3 corners(flat(corner(0).position), flat(corner(1).position),
                                        flat(corner(2).position));
                // Solves for the corner weights that make up the place; the row of ones makes them
                // sum to 1. In the triangle (0, 0), (1, 0), (0, 1) the place (0.25, 0.25) gets
                // 0.5, 0.25 and 0.25. A negative weight means outside, with slack for places on an
                // edge.
                const Vec3 weights = glm::inverse(corners) * flat(place);
                if (std::min({weights.x, weights.y, weights.z}) < -0.00001F) continue;
                // Nothing is blended here: the first corner's light stands for the whole triangle,
                // so ask only where the light is even.
                if (!mesh.lightmapped)
                    return DecodeLight(scenery->Set(set).VertexLight(chunk)[mesh.indices[i]]).r;
                const glm::mat3x2 uvs(corner(0).lightmapUv, corner(1).lightmapUv, corner(2).lightmapUv);
                return Filtered(*scenery->Set(set).lightmap, uvs * weights);
            }
        }
        throw Fault("no surface there");
    }

    Asset<Scenery> scenery;
};

// The sky gives 0x33 / 0xff = 0.2. The moon falls at 45 degrees towards +x and adds 0.707 * cos 45
// = 0.5 to level ground. The block fills x from -1 to 1 and y from -1 to 4, so its shadow on a
// floor at y = 0 runs from x = 1 to 5.
const std::string moonlit = R"(
- {name: Air, Environment: {ambientSky: '#333333', ambientGround: '#1a1a1a'}}
- {name: Moon, rotation: [45, 90, 0], Light: {kind: directional, intensity: 0.707, softness: 3}}
- {template: Block, position: [0, 1.5, 0], scale: [2, 5, 4]}
)";

TEST(Scenery, MoonAndSkyLightWhatTheyReach) {
    // The last two blocks hang where they would shade the floor at (-5, 0, -6), which must still
    // measure as open: inactive and non-static objects cast no baked shadow.
    const Yard yard(moonlit + R"(
- {template: Floor}
- {template: Block, position: [-6, 0, 6], MeshRenderer: {lightmapDensity: 0}}
- {template: Block, position: [2.5, 0, 0], MeshRenderer: {lightmapDensity: 0}}
- {template: Block, position: [-6, 1, -6], active: false}
- {template: Block, position: [-6, 1, -6], MeshRenderer: {static: false}})");
    const float open = 0.5F + 0.2F;
    EXPECT_NEAR(yard.LightOn({-5, 0, -6}), open, 0.03F);
    EXPECT_NEAR(yard.LightOn({4, 0, 0}), 0.18F, 0.04F) << "in the shadow";
    // Half of the moon and all of the sky: 0.25 + 0.2.
    EXPECT_NEAR(yard.LightOn({5, 0, 0}), 0.45F, 0.12F) << "at its soft edge";
    EXPECT_GT(yard.LightOn({-1.01F, 0, 0}), open + 0.05F)
        << "light bounces, and the buried floor stays out of it";
    EXPECT_NEAR(yard.LightOn({-6, 0.5F, 6}), open, 0.04F);
    EXPECT_LT(yard.LightOn({2.5F, 0.5F, 0}), 0.25F);

    const LightSet& set = yard.scenery->Set(0);
    EXPECT_NEAR(set.LightAt({-7, 1, 0}).Toward(axis::up).r, open, 0.05F);
    EXPECT_LT(set.LightAt({2, 1, 1}).Toward(axis::up).r, 0.25F);
    EXPECT_GT(set.LightAt({-7, 1, 0}).Toward(-axis::right).r,
              set.LightAt({-7, 1, 0}).Toward(axis::right).r + 0.3F);
    EXPECT_NEAR(set.LightAt({-500, 500, 0}).Toward(axis::up).r, open, 0.05F);
}

TEST(Scenery, AShadowCrossesFromOneRendererToTheNextWithoutASeam) {
    const Yard yard(moonlit + R"(
- {template: Floor, position: [-7, -0.5, 0]}
- {template: Floor, position: [13, -0.5, 0], MeshRenderer: {lightmapDensity: 0.6}})");
    // The floors meet at x = 3, within the block's shadow, and differ in lightmap density. Going
    // from z = -4 to 4 also crosses the shadow's sides at z = -2 and 2.
    for (int step = -40; step <= 40; ++step) {
        const float z = static_cast<float>(step) / 10;
        EXPECT_NEAR(yard.LightOn({2.999F, 0, z}), yard.LightOn({3.001F, 0, z}), 0.03F) << z;
    }
}

TEST(Scenery, ALampStaysOnItsSideOfAWallAndInItsSet) {
    // The wall fills x from -0.07 to 0.13, so the places at -0.08 and 0.14 lie 0.01 from its two
    // faces, where blending of texels could carry light across.
    const Yard yard(R"(
- {name: Air, Environment: {ambientSky: '#000000', ambientGround: '#000000'}}
- {name: Lamp, position: [-1, 1, 0], Light: {intensity: 2, range: 8, lightSet: 1}}
- {name: Flash, position: [1, 1, 0], Light: {live: true}}
- {template: Floor, MeshRenderer: {lightmapDensity: 2}}
- {template: Block, position: [0.03, 2, 0], scale: [0.2, 4, 20]})");
    EXPECT_GT(yard.LightOn({-1, 0, 0}, 1), 1.5F);
    EXPECT_GT(yard.LightOn({-0.08F, 0, 0}, 1), 1.0F);
    EXPECT_LT(yard.LightOn({0.14F, 0, 0}, 1), 0.02F);
    EXPECT_LT(yard.LightOn({-1, 0, 0}, 0), 0.02F);
}

TEST(Scenery, AChunkNamesTheRenderersThatItCameFromMostFirstAndEachSetIsALightmapOfTheScene) {
    const Yard yard(R"(
- {name: Air, Environment: {}}
- {name: Lamp, position: [0, 3, 0], Light: {lightSet: 1}}
- {name: Ground, template: Floor}
- name: Blocks
  children:
    - {name: Wide, template: Block, position: [3, 0.5, 0], scale: [2, 1, 1]}
    - {name: Wide, template: Block, position: [-3, 0.5, 0]}
    - {name: Tall, template: Block, position: [0, 0.5, 3]}
    - {name: Hidden, template: Block, position: [0, 0.5, -3], active: false}
- {name: Vertex Lit, template: Block, position: [0, 0.5, -6], MeshRenderer: {lightmapDensity: 0}})");
    // Two of one path are one source, and sources of equal shares keep the order of their paths.
    const auto& sources = yard.scenery->sources;
    ASSERT_EQ(sources.size(), yard.scenery->chunks.size());
    // The order does not follow area, or the 20 by 20 Ground would lead. In triangles the two Wide
    // cubes have 24, Tall has 12 and Ground 2. Wide standing before Tall also shows that the share
    // outranks the order of paths.
    EXPECT_THAT(sources, ::testing::UnorderedElementsAre(
                             std::vector<std::string>{"Blocks/Wide", "Blocks/Tall", "Ground"},
                             std::vector<std::string>{"Vertex Lit"}));
    EXPECT_EQ(yard.scenery->chunks[0].sources.size(), sources[0].size());

    World world(0);
    const auto lightmaps =
        world.services.Add<Assets>(world, std::vector{ContentFolder::Baked(yard.In("baked"))})
            .Get<Lightmaps>("Yard");
    ASSERT_EQ(lightmaps->entries.size(), 2U);
    for (std::size_t set = 0; set < 2; ++set) {
        EXPECT_EQ(lightmaps->entries[set].color.address,
                  yard.scenery->Set(static_cast<int>(set)).lightmap.Address());
        EXPECT_EQ(lightmaps->entries[set].directional.address, "");
    }
    EXPECT_EQ(lightmaps->mode, LightmapMode::nonDirectional);
}

TEST(Scenery, IsRepeatableAndKeptWhileOnlyOtherThingsChange) {
    const std::string scene = moonlit + "- {template: Floor}\n";
    Yard yard(scene);
    EXPECT_EQ(yard.Read("baked/.manifest"), Yard(scene).Read("baked/.manifest"));

    const Path lightmap = yard.In("baked/textures/Scenery/Yard/0/Lightmap.tex");
    const auto isRebakedWith = [&](const std::string& object) {
        // The file is stamped with the clock's zero time, so any later write shows as a different
        // time. Each call writes the base scene plus its own object, so objects of earlier calls
        // do not pile up.
        std::filesystem::last_write_time(lightmap, {});
        yard.Write("content/scenes/Yard.yaml", scene + object);
        yard.BakeWell();
        return std::filesystem::last_write_time(lightmap) != std::filesystem::file_time_type();
    };
    EXPECT_FALSE(isRebakedWith("- {name: Crate, MeshRenderer: {model: Cube}, AudioSource: {}}"));
    EXPECT_TRUE(isRebakedWith("- {name: Lamp, Light: {}}"));

    yard.Write("content/scenes/Yard.yaml", "[]");
    yard.BakeWell();
    EXPECT_EQ(yard.Read("baked/scenery/Yard.yaml"), "(none)");
}

}  // namespace
}  // namespace bake
