#include "Studio.h"
#include "engine/scenery/StoredLight.h"

namespace engine {
namespace {

class Lighting : public Studio {
protected:
    /// Scenery for the first scene: a lightmapped card on the left, one lit by its vertices on the right.
    Lighting() {
        Model chunks{{Card({-2, 0, 4}), Card({2, 0, 4})}};
        chunks.meshes[0].lightmapped = true;
        Write("models/Chunks.glb", chunks.Encode());
        WriteLight("Dim", Vec3(0.2F));
        WriteLight("Warm", {1, 0.6F, 0});

        Texture split = Texture::Filled(8, 8, EncodeLight(Vec3(0.4F)));
        std::fill_n(split.texels.begin(), split.texels.size() / 2, EncodeLight(Vec3(0.8F)));
        Write("textures/Split.png", split.ToPng());

        Texture probe = Texture::Filled(6, 1, EncodeLight(Vec3(0)));
        probe.At(5, 0) = EncodeLight({0, 0.6F, 0});
        Write("textures/Green From Behind.png", probe.ToPng());
    }

    void WriteLight(const std::string& name, Vec3 light) const {
        Write("textures/" + name + ".png", Texture::Filled(6, 1, EncodeLight(light)).ToPng());
    }

    void ShootBaked() {
        Write("scenery/Scene 1.yaml", R"(
model: Chunks
sets:
  - {lightmap: Split, vertexLight: Dim, probes: [{picture: Green From Behind}]}
  - {lightmap: Dim, vertexLight: Warm, probes: [{picture: Warm}]})");
        Shoot(R"(
- {name: Air, Environment: {}}
- {name: Baked, position: [0, 1.5, 4], MeshRenderer: {model: Card, static: true}}
- {name: Mover, position: [0, 0, 4], MeshRenderer: {model: Card}})");
    }
};

TEST_F(Lighting, SceneryIsLitByItsLightmapOrVerticesAndMoversByProbesInEitherSet) {
    ShootBaked();
    EXPECT_THAT(At({-2, 0.3F, 4}), Shows(204, 204, 204));
    EXPECT_THAT(At({-2, -0.3F, 4}), Shows(102, 102, 102));
    EXPECT_THAT(At({2, 0, 4}), Shows(51, 51, 51));
    EXPECT_THAT(At({0, 0, 4}), Shows(0, 153, 0));

    Set("Environment.lightSet", "1");
    Draw();
    EXPECT_THAT(At({-2, 0.3F, 4}), Shows(51, 51, 51));
    EXPECT_THAT(At({2, 0, 4}), Shows(255, 153, 0));
    EXPECT_THAT(At({0, 0, 4}), Shows(255, 153, 0));
}

TEST_F(Lighting, SceneryStandsInForTheScenesStaticRenderersButNotForSpawnedOnes) {
    ShootBaked();
    EXPECT_EQ(stats.drawCalls, 3);

    Write("templates/Rock.yaml", "{name: Rock, MeshRenderer: {model: Card, static: true}}");
    world.Use<Scenes>().Spawn(world.Use<Assets>().Get<Template>("Rock"), {0, -1.5F, 4}, FromEuler(Vec3(0)));
    Draw();
    EXPECT_THAT(At({0, -1.5F, 4}), Shows(0, 153, 0));
}

TEST_F(Lighting, WithoutSceneryTheAmbientAndTheDirectionalLightShine) {
    Shoot(R"(
- {name: Air, Environment: {ambientSky: '#000080', ambientGround: '#000000'}}
- {name: Sun, rotation: [60, 0, 0], Light: {kind: directional, color: '#ff0000'}}
- {name: Wall, position: [0, 0, 4], MeshRenderer: {model: Card, static: true}}
- {name: Floor, position: [0, -1, 3], rotation: [90, 0, 0], MeshRenderer: {model: Card}})");
    EXPECT_THAT(Middle(), Shows(128, 0, 64));
    EXPECT_THAT(At({0, -1, 3}), Shows(221, 0, 128));
}

TEST_F(Lighting, ALiveSpotLightsItsConeWhileItIsOn) {
    Shoot(R"(
- {name: Air, Environment: {ambientSky: '#000000', ambientGround: '#000000'}}
- {name: Beam, Light: {kind: spot, live: true, color: '#ffff00', intensity: 2, range: 8, spotAngle: 40}}
- {name: Baked Lamp, Light: {color: '#0000ff'}}
- {name: Wall, position: [0, 0, 4], scale: [50, 50, 1], MeshRenderer: {model: Card}})");
    EXPECT_THAT(Middle(), Shows(128, 128, 0));
    EXPECT_THAT(At({1.6F, 0, 4}), Shows(0, 0, 0));

    Object("Beam").SetActive(false);
    Draw();
    EXPECT_THAT(Middle(), Shows(0, 0, 0));
}

}  // namespace
}  // namespace engine
