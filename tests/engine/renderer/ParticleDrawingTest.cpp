#include "Studio.h"

namespace engine {
namespace {

class ParticleDrawingTest : public Studio {
protected:
    ParticleDrawingTest() { Write("textures/White.tex", Texture::Filled(4, 4, Texel(255)).Encode()); }

    void ShootEffect(std::string_view others, float z, std::string_view fields) {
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
    EXPECT_THAT(Middle(), Shows(54, 0, 37));
    ShootEffect(air, 1, "emitters: [{burst: 1, size: [3]}]");
    EXPECT_EQ(stats.triangles, 0);
}

TEST_F(ParticleDrawingTest, WeatherIsWhereverTheEyeIsButNotInAShelter) {
    ShootEffect("- {name: House, Shelter: {size: [12, 12, 12]}}", 500,
                "aroundEye: 10, emitters: [{rate: 500, box: [10, 10, 10]}]");
    EXPECT_EQ(stats.triangles, 0);
    Set("Eye.localPosition.x", "-300");
    Draw();
    EXPECT_GT(stats.triangles, 20);
}

}  // namespace
}  // namespace engine
