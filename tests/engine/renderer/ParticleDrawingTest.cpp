/*
 * Draws particle effects and compares their pixels and triangle counts with what blending, fog,
 * stored light, lamps and shelters should give. ShootEffect puts one effect after the other
 * objects of a scene, and its plain white texture leaves the emitters' colours and the light to
 * decide the result.
 */
#include "Studio.h"
#include "engine/scenery/ProbeGrid.h"
#include "engine/scenery/StoredLight.h"

namespace engine {
namespace {

class ParticleDrawingTest : public Studio {
protected:
    ParticleDrawingTest() { Write("textures/White.tex", Texture::Filled(4, 4, Texel(255)).Encode()); }

    void ShootEffect(std::string_view others, float z, std::string_view fields) {
        // Doubled braces come out as single ones, which the scene text needs around its maps.
        Shoot(fmt::format("{}\n- {{name: Effect, position: [0, 0, {}], Particles: {{texture: White, {}}}}}",
                          others, z, fields));
    }
};

constexpr std::string_view blueWall =
    "- {name: Wall, position: [0, 0, 5], MeshRenderer: {model: Card, materials: [Blue]}}";

TEST_F(ParticleDrawingTest, SmokeCoversAndAGlowAddsInOneDrawCallAndWallsHideBoth) {
    constexpr std::string_view both =
        "emitters: [{burst: 1, color: ['#ff000080'], unlit: true, size: [0.5]},"
        " {burst: 1, color: ['#00ff00'], additive: true, unlit: true, size: [0.5]}]";
    ShootEffect(blueWall, 3, both);
    // The smoke's alpha of 128 leaves 127 of the wall's blue under 128 of red, and the glow then
    // adds its 255 of green without dimming either.
    EXPECT_THAT(Middle(), Shows(128, 255, 127));
    EXPECT_EQ(stats.drawCalls, 2);
    ShootEffect(blueWall, 7, both);
    EXPECT_THAT(Middle(), Shows(0, 0, 255));
}

TEST_F(ParticleDrawingTest, AParticleTakesTheLightAndFogOfItsPlaceAndNeverFillsTheScreen) {
    constexpr std::string_view air =
        "- {name: Air, Environment: {fogColor: '#000040', fogDistance: 40, ambientSky: '#800000',"
        " ambientGround: '#000000'}}";
    ShootEffect(air, 1, "emitters: [{burst: 1, size: [0.3]}]");
    EXPECT_THAT(Middle(), Shows(128, 0, 0));
    ShootEffect(air, 20, "emitters: [{burst: 1, size: [3]}]");
    // The fog takes about 58 percent here: red falls from 128 to 54, and blue rises to 37 of the
    // fog's 64.
    EXPECT_THAT(Middle(), Shows(54, 0, 37));
    ShootEffect(air, 1, "emitters: [{burst: 1, size: [3]}]");
    // The size that was drawn at distance 20 is too large on the screen at distance 1, so the
    // particle is left out.
    EXPECT_EQ(stats.triangles, 0);
}

TEST_F(ParticleDrawingTest, EachParticleIsLitWhereItIsByTheProbesAndTheLiveLamps) {
    // Two probes, 3 m apart: red on the left, dim blue on the right. The scenery itself is out of sight.
    Write("models/Aside.glb", Model{{Card({0, 0, -10})}}.Encode());
    Texture probes = Texture::Filled(12, 1, EncodeLight({0, 0, 0.4F}));
    // The two probes alternate along the row, so the even texels are the left one's six sides and
    // the odd ones stay blue.
    for (int side = 0; side < Probe::sideCount; ++side) probes.At(side * 2, 0) = EncodeLight({0.6F, 0, 0});
    Write("textures/Red To Blue.tex", probes.Encode());
    Write("scenery/Scene 1.yaml", R"(
model: Aside
sets: [{lightmap: White, vertexLight: White, probes: [{origin: [-1.5, 0, 5], spacing: 3, countX: 2,
                                                      picture: Red To Blue}]}])");
    // One effect whose two particles stand on the probes, and a live lamp beside the right one.
    ShootEffect(
        "- {name: Air, Environment: {}}\n"
        "- {name: Lamp, active: false, position: [1.5, 0, 4.5],"
        " Light: {live: true, color: '#ff0000', range: 2}}",
        5,
        "emitters: [{burst: 1, offset: [-1.5, 0, 0], size: [0.6]}, {burst: 1, offset: [1.5, 0, 0], size: "
        "[0.6]}]");
    EXPECT_THAT(At({-1.5F, 0, 5}), Shows(153, 0, 0));
    EXPECT_THAT(At({1.5F, 0, 5}), Shows(0, 0, 102));

    // It shines on the particle within its range, with the scenery's falloff.
    Object("Lamp").SetActive(true);
    Draw();
    EXPECT_THAT(At({-1.5F, 0, 5}), Shows(153, 0, 0));
    // The lamp is 0.5 away with a range of 2, so its falloff is (1 - 0.25) squared = 0.5625, which
    // adds 143 of red to the probe's blue. The left particle is over 3 away and gains nothing.
    EXPECT_THAT(At({1.5F, 0, 5}), Shows(143, 0, 102));
}

TEST_F(ParticleDrawingTest, WeatherIsWhereverTheEyeIsButNotInAShelter) {
    ShootEffect("- {name: House, Shelter: {size: [12, 12, 12]}}", 500,
                "aroundEye: 10, emitters: [{rate: 500, box: [10, 10, 10]}]");
    EXPECT_EQ(stats.triangles, 0);
    // The effect itself stands at z = 500, but its particles surround the eye. Moving the eye out
    // of the house is therefore enough to make them appear.
    Set("Eye.localPosition.x", "-300");
    Draw();
    EXPECT_GT(stats.triangles, 20);
}

}  // namespace
}  // namespace engine
