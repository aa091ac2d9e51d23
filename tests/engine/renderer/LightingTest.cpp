/*
 * Compares pixels of drawn scenes with the light they should receive. The fixture writes a model
 * of two cards and a few textures of stored light, and scenery files combine these into light
 * sets; the expected values are the stored fractions of 255, such as 0.8 giving 204. Files are
 * written before the scene that uses them is shot, and later changes to the world show at the next
 * Draw.
 */
#include "Studio.h"
#include "engine/graphics/MeshRenderer.h"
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
        // The first half of the texels is the top four rows, so the card shows 0.8, or 204, above
        // its middle and 0.4, or 102, below.
        std::fill_n(split.texels.begin(), split.texels.size() / 2, EncodeLight(Vec3(0.8F)));
        Write("textures/Split.tex", split.Encode());

        Texture probe = Texture::Filled(6, 1, EncodeLight(Vec3(0)));
        // Of the probe's six sides only this one holds light, so a mover lit from another side
        // would come out black.
        probe.At(5, 0) = EncodeLight({0, 0.6F, 0});
        Write("textures/Green From Behind.tex", probe.Encode());
    }

    void WriteLight(const std::string& name, Vec3 light) const {
        Write("textures/" + name + ".tex", Texture::Filled(6, 1, EncodeLight(light)).Encode());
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

/// The same two cards, the lightmapped one merged from "Left" and "Right" and the other from "Right" alone.
class LightmapIndexes : public Lighting {
protected:
    LightmapIndexes() {
        Write("textures/Bright.tex", Texture::Filled(8, 8, EncodeLight(Vec3(0.6F))).Encode());
        Write("scenery/Scene 1.yaml", R"(
model: Chunks
sets:
  - {lightmap: Split, vertexLight: Dim, probes: [{picture: Green From Behind}]}
  - {lightmap: Dim, vertexLight: Warm, probes: [{picture: Warm}]}
sources: [[Left, Right], [Right]])");
        // The entries name the lightmaps of set 0 and set 1 in that order, so an index of 0 or 1
        // selects that whole set for a chunk, its vertex light included.
        Write("lightmaps/Scene 1.yaml", "entries: [{color: Split}, {color: Dim}]");
        Shoot(R"(
- {name: Air, Environment: {}}
- {name: Left, MeshRenderer: {model: Card, static: true}}
- {name: Right, MeshRenderer: {model: Card, static: true}}
- {name: Mover, position: [0, 0, 4], MeshRenderer: {model: Card}})");
    }

    /// Draws with these indexes, and says what the lightmapped card, the other and the mover show.
    std::array<Texel, 3> With(int left, int right) {
        Get<MeshRenderer>("Left").lightmapIndex = left;
        Get<MeshRenderer>("Right").lightmapIndex = right;
        Draw();
        return {At({-2, 0.3F, 4}), At({2, 0, 4}), At({0, 0, 4})};
    }
};

TEST_F(LightmapIndexes, AChunkTakesTheEntryOfItsFirstRendererWithAnIndexAndMoversTheSetOfMostOfTheScenery) {
    const Texel set0Lightmap(204, 204, 204, 255);
    const Texel set1Lightmap(51, 51, 51, 255);
    const Texel dim(51, 51, 51, 255);
    const Texel warm(255, 153, 0, 255);
    const Texel green(0, 153, 0, 255);
    const struct {
        int environment, left, right;
        std::array<Texel, 3> shown;
    } cases[] = {
        {0, -1, -1, {set0Lightmap, dim, green}},
        {0, -1, 1, {set1Lightmap, warm, warm}},  // Left has no index, so Right decides for both.
        {0, 0, 1, {set0Lightmap, warm, green}},  // A tie goes to the scene's set.
        {1, 0, 0, {set0Lightmap, dim, green}},   // The indexes outweigh the scene's set.
        {1, 5, -1, {set1Lightmap, warm, warm}},  // An index that selects nothing follows the scene.
        {1, 0, 7, {set0Lightmap, warm, warm}},
    };
    // In the last case index 0 gives the left card set 0, while 7 selects nothing and leaves the
    // right card with the scene's set 1. That is a tie, so the mover takes set 1 as well.
    for (const auto& [environment, left, right, shown] : cases) {
        Set("Environment.lightSet", std::to_string(environment));
        const std::array<Texel, 3> drawn = With(left, right);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            EXPECT_THAT(drawn[i], Shows(shown[i].r, shown[i].g, shown[i].b))
                << environment << " " << left << " " << right << ": " << i;
        }
    }
    EXPECT_EQ(stats.drawCalls, 3);
}

TEST_F(LightmapIndexes, ATextureThatIsNoSetsLightmapLightsOnlyTheLightmappedChunk) {
    world.Use<Graphics>().lightmaps.entries.push_back({.color = {"Bright"}});
    world.Use<Graphics>().lightmaps.entries.push_back({.color = {"No Such Texture"}});
    // Index 2 is Bright, appended after the file's two entries. It replaces the lightmap of the
    // left card only, 0.6 giving 153; the other card and the mover stay with the scene's set 0.
    const std::array<Texel, 3> bright = With(2, 2);
    EXPECT_THAT(bright[0], Shows(153, 153, 153));
    EXPECT_THAT(bright[1], Shows(51, 51, 51));
    EXPECT_THAT(bright[2], Shows(0, 153, 0));
    const std::array<Texel, 3> missing = With(3, 3);
    // A texture that cannot be found leaves the set's own lightmap in place.
    EXPECT_THAT(missing[0], Shows(204, 204, 204));
    EXPECT_THAT(missing[1], Shows(51, 51, 51));
}

TEST_F(Lighting, SceneryStandsInForTheScenesStaticRenderersButNotForSpawnedOnes) {
    ShootBaked();
    // Two chunks and the mover; Baked is static and gets no draw call of its own.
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
    // The wall faces sideways, so it gets half the sky's 128, which is 64, and cos 60 = 0.5 of the
    // sun's red, which is 128. The floor faces up and gets the whole sky and sin 60 = 0.866 of the
    // red, which is 221.
    EXPECT_THAT(Middle(), Shows(128, 0, 64));
    EXPECT_THAT(At({0, -1, 3}), Shows(221, 0, 128));
}

TEST_F(Lighting, ALiveSpotLightsItsConeWhileItIsOn) {
    Shoot(R"(
- {name: Air, Environment: {ambientSky: '#000000', ambientGround: '#000000'}}
- {name: Beam, Light: {kind: spot, live: true, color: '#ffff00', intensity: 2, range: 8, spotAngle: 40}}
- {name: Baked Lamp, Light: {color: '#0000ff'}}
- {name: Wall, position: [0, 0, 4], scale: [50, 50, 1], MeshRenderer: {model: Card}})");
    // At half the range the falloff is (1 - 4/8) squared, a quarter, and intensity 2 makes that a
    // half, or 128. Baked Lamp is not live, so it adds no blue.
    EXPECT_THAT(Middle(), Shows(128, 128, 0));
    // 1.6 to the side at distance 4 is about 22 degrees off the axis, just outside a cone that
    // reaches 20 to either side.
    EXPECT_THAT(At({1.6F, 0, 4}), Shows(0, 0, 0));

    Object("Beam").SetActive(false);
    Draw();
    EXPECT_THAT(Middle(), Shows(0, 0, 0));
}

}  // namespace
}  // namespace engine
