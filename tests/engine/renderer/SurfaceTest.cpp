/*
 * Draws small scenes offscreen and compares single pixels or draw statistics with values worked
 * out by hand. A test writes the materials it needs, loads its objects behind a camera at the
 * origin and reads the picture back. Later changes to objects or materials show only after another
 * Draw, which replaces both picture and statistics. Colours are mostly compared with a tolerance
 * of two steps per channel, so the expected numbers may be rounded.
 */
#include "Studio.h"
#include "engine/graphics/BlendShapes.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {
namespace {

using Surfaces = Studio;

TEST_F(Surfaces, XIsRightAndYIsUpAndThePictureAgreesWithTheCamerasProjection) {
    Shoot(R"(
- {name: A, position: [2, 0, 4], MeshRenderer: {model: Card, materials: [Red]}}
- {name: B, position: [0, 1.5, 4], MeshRenderer: {model: Card, materials: [Green]}}
- {name: C, position: [5, 0, 0], rotation: [0, 90, 0], MeshRenderer: {model: Card, materials: [Blue]}})");
    EXPECT_THAT(Pixel(119, 45), Shows(255, 0, 0));
    EXPECT_THAT(Pixel(80, 74), Shows(0, 255, 0));
    // Red ends at x 2.5, so these two points lie 0.1 m to either side of its edge. They fail if
    // the camera's projection and the drawn picture differ noticeably.
    EXPECT_THAT(At({2.4F, 0.4F, 4}), Shows(255, 0, 0));
    EXPECT_THAT(At({2.6F, 0.4F, 4}), Shows(0, 0, 0));

    // The blue card stands 5 m to the right, outside the first picture. A turn by +90 degrees
    // about y must bring +x to the middle.
    Object("Eye").SetEuler({0, 90, 0});
    Draw();
    EXPECT_THAT(Middle(), Shows(0, 0, 255));
}

TEST_F(Surfaces, BacksShowOnlyIfTwoSidedAndMirroringKeepsTheFront) {
    Write("materials/Leaf.yaml", "{color: '#00ff00', unlit: true, twoSided: true}");
    Shoot(R"(
- {name: A, position: [-2, 0, 4], rotation: [0, 180, 0], MeshRenderer: {model: Card, materials: [Red]}}
- {name: B, position: [0, 0, 4], rotation: [0, 180, 0], MeshRenderer: {model: Card, materials: [Leaf]}}
- {name: C, position: [2, 0, 4], scale: [-1, 1, 1], MeshRenderer: {model: Card, materials: [Blue]}})");
    EXPECT_THAT(At({-2, 0, 4}), Shows(0, 0, 0));
    EXPECT_THAT(At({0, 0, 4}), Shows(0, 255, 0));
    // A scale of -1 reverses the winding of the triangles. Culling has to reverse with it, or this
    // front would vanish like the red back.
    EXPECT_THAT(At({2, 0, 4}), Shows(0, 0, 255));
}

TEST_F(Surfaces, InstancesShareDrawCallsAndLookAsTheyDoApart) {
    const auto shoot = [&](bool instanced) {
        std::string objects =
            "- {name: Air, Environment: {ambientSky: '#ffffff', ambientGround: '#000000'}}\n";
        // The cards tilt from -35 to 35 degrees, and the ambient runs from white above to black
        // below, so a normal taken from the wrong instance would change the picture.
        for (int i = 0; i < 15; ++i) {
            objects += fmt::format(
                "- {{name: A, position: [{}, 0, 12], rotation: [{}, 0, 0], scale: [{}, 1, 1],"
                " MeshRenderer: {{model: Card, materials: [{}], instanced: {}}}}}\n",
                i - 7, i * 5 - 35, i == 3 ? -1 : 1, i == 9 ? "Red" : "~", instanced);
        }
        Shoot(objects);
        return picture.texels;
    };
    const auto apart = shoot(false);
    // This must be a copy, since the next shoot overwrites the statistics.
    const DrawStats costApart = stats;
    EXPECT_EQ(shoot(true), apart);
    EXPECT_EQ(stats.triangles, costApart.triangles);
    // Fifteen calls shrink to four: the thirteen plain cards take one call for twelve and one for
    // the last, while the mirrored and the red card need their own. 15 - 4 = 11.
    EXPECT_EQ(costApart.drawCalls - stats.drawCalls, 11)
        << "twelve, one left over, a mirrored one and a red one";
}

TEST_F(Surfaces, ABlendShapeGoesThereAndBack) {
    Write("models/Raised.glb", Model{{Card({0, 2, 0})}}.Encode());
    Shoot(R"(
- name: A
  position: [0, 0, 6]
  MeshRenderer: {model: Card, materials: [Red]}
  BlendShapes: {shapes: [{name: Up, model: Raised, seconds: 2, pause: 2}]})");
    Get<BlendShapes>("A").Play("Up", 2, 0.5F);
    // Heights after 0.5, 1, 1.5, 2 and 2.5 seconds. The values fit a movement that takes one
    // second there and back and then rests for one second: it peaks at 0.5 and again at 2.5. The
    // peak is 1 because only half of the 2 m lift is played.
    for (const float height : {1.0F, 0.0F, 0.0F, 0.0F, 1.0F}) {
        for (int frame = 0; frame < 5; ++frame) world.RunFrame(0.1F);
        Draw();
        EXPECT_THAT(At({0, height, 6}), Shows(255, 0, 0));
        EXPECT_THAT(At({0, 1 - height, 6}), Shows(0, 0, 0));
    }
}

TEST_F(Surfaces, AnOutlineSurroundsItsModelAndShowsThroughWallsOnlyIfAsked) {
    Shoot(R"(
- {name: A, position: [0, 0, 4], MeshRenderer: {model: Card, materials: [Red]}}
- {name: Wall, position: [0.5, 0, 2], MeshRenderer: {model: Card, materials: [Blue]}})");
    Mesh shape = Card();
    // The card's own normals all point at the viewer. Normals that point away from the middle let
    // the outline grow sideways, past the edges of the card.
    for (Vertex& vertex : shape.vertices) vertex.normal = glm::normalize(vertex.position);
    const Material clear{
        .color = Color(0), .blending = Blending::transparent, .depthTest = DepthTest::always};
    const Material green{
        .color = {0, 1, 0, 1}, .blending = Blending::transparent, .outlineWidth = 80, .unlit = true};
    auto& outline = Get<MeshRenderer>("A").outline;
    outline = std::make_unique<Outline>(Outline{std::make_shared<const Mesh>(shape), clear, green});
    Draw();
    EXPECT_THAT(At({-0.3F, 0, 4}), Shows(255, 0, 0));
    EXPECT_THAT(At({-0.7F, 0, 4}), Shows(0, 255, 0));
    EXPECT_THAT(At({0.7F, 0, 4}), Shows(0, 0, 255));

    // The wall covers x 0 to 1 at 2 m, which hides x 0 to 2 at the distance of the red card. With
    // its depth test off, the green shows through at 0.7, but at 0.3, inside the model's shape,
    // the wall must stay blue.
    outline->fill.depthTest = DepthTest::always;
    Draw();
    EXPECT_THAT(At({0.3F, 0, 4}), Shows(0, 0, 255));
    EXPECT_THAT(At({0.7F, 0, 4}), Shows(0, 255, 0));
}

TEST_F(Surfaces, MaterialsShowWhatTheySay) {
    Write("textures/Quarters.tex", Quarters().Encode());
    struct Case {
        const char* material;
        Vec2 place;
        glm::ivec3 color;
    };
    const Vec2 upperLeft(-0.25F, 0.25F);
    const Vec2 lowerRight(0.25F, -0.25F);
    // The places have the texture coordinates (0.25, 0.25) and (0.75, 0.75), hence the red quarter
    // and the hole. An offset of 1.5 gives 1.75, which wraps to 0.75 and hits green; a tiling of
    // 0.5 gives 0.375, still red. An alpha of 0x40 is about a quarter: blending leaves 191 of the
    // wall's blue, adding leaves all 255.
    const std::vector<Case> cases{
        {"{unlit: true, texture: Quarters}", upperLeft, {255, 0, 0}},
        {"{unlit: true, texture: Quarters}", lowerRight, {0, 0, 0}},
        {"{unlit: true, texture: Quarters, blending: cutout}", lowerRight, {0, 0, 255}},
        {"{unlit: true, texture: Quarters, offset: [1.5, 0]}", upperLeft, {0, 255, 0}},
        {"{unlit: true, texture: Quarters, tiling: [0.5, 0.5]}", lowerRight, {255, 0, 0}},
        {"{color: '#000000', emission: '#808080', emissionMap: Quarters}", upperLeft, {128, 0, 0}},
        {"{unlit: true, color: '#ff000040', blending: transparent}", upperLeft, {64, 0, 191}},
        {"{unlit: true, color: '#ff000040', blending: additive}", upperLeft, {64, 0, 255}},
    };
    for (int index = 0; const auto& [material, place, color] : cases) {
        Write(fmt::format("materials/{}.yaml", ++index), material);
        Shoot(fmt::format(R"(
- {{name: Front, position: [0, 0, 1], MeshRenderer: {{model: Card, materials: ["{}"]}}}}
- {{name: Wall, position: [0, 0, 2], scale: [9, 9, 1], MeshRenderer: {{model: Card, materials: [Blue]}}}})",
                          index));
        EXPECT_THAT(At({place, 1}), Shows(color.r, color.g, color.b)) << material;
    }
}

TEST_F(Surfaces, FoliageThinsOutEvenlyNearTheEye) {
    Write("materials/Boughs.yaml", "{color: '#00ff00', unlit: true, nearFade: [2, 4]}");
    // Gone, half there, whole: of each 16 pixels, as many as the distance says are drawn.
    for (const auto& [distance, shown] : {std::pair(1.5F, 0), std::pair(3.0F, 8), std::pair(5.0F, 16)}) {
        Shoot(fmt::format(R"(
- {{name: Front, position: [0, 0, {}], MeshRenderer: {{model: Card, materials: [Boughs]}}}}
- {{name: Wall, position: [0, 0, 7], scale: [20, 20, 1], MeshRenderer: {{model: Card, materials: [Blue]}}}})",
                          distance));
        // At 5 m the card must still cover all four blocks, x 72 to 87. Counting per block shows
        // that the dropped pixels are spread out: half of them in one clump would give 16 and 0
        // instead of 8 and 8.
        for (int block = 0; block < 4; ++block) {
            int green = 0;
            for (int y = 0; y < 4; ++y) {
                for (int x = 0; x < 4; ++x) green += Pixel(72 + 4 * block + x, 44 + y).g > 128 ? 1 : 0;
            }
            EXPECT_EQ(green, shown) << distance << " m, block " << block;
        }
    }
}

TEST_F(Surfaces, TransparentThingsBlendFromFarToNear) {
    Write("materials/Rose.yaml", "{unlit: true, color: '#ff000080', blending: transparent}");
    Write("materials/Mint.yaml", "{unlit: true, color: '#00ff0080', blending: transparent}");
    Shoot(R"(
- {name: Near, position: [0, 0, 2], MeshRenderer: {model: Card, materials: [Rose]}}
- {name: Far, position: [0, 0, 3], MeshRenderer: {model: Card, materials: [Mint]}})");
    // Far first: mint over black gives (0, 128, 0), then rose halves that and adds its own 128.
    // The order of the scene, near first, would give (64, 128, 0).
    EXPECT_THAT(Middle(), Shows(128, 64, 0));
}

TEST_F(Surfaces, AWriteToAMaterialChangesOneRendererAlone) {
    Shoot(R"(
- {name: A, position: [-1, 0, 4], MeshRenderer: {materials: [Red], model: Card}}
- {name: B, position: [1, 0, 4], MeshRenderer: {model: Card, materials: [Red]}})");
    const std::string hash = world.Hash();
    // The write must reach the world's hash, yet leave the shared material file's other user as it
    // was.
    Set("A:MeshRenderer.materials[0].color.y", "1");
    Draw();
    EXPECT_THAT(At({-1, 0, 4}), Shows(255, 255, 0));
    EXPECT_THAT(At({1, 0, 4}), Shows(255, 0, 0));
    EXPECT_NE(world.Hash(), hash);

    Set("A:MeshRenderer.materials[0]", "Blue");
    Draw();
    EXPECT_THAT(At({-1, 0, 4}), Shows(0, 0, 255));
}

TEST_F(Surfaces, FogGoesByTrueDistanceEvenInTheMiddleOfAHugeTriangle) {
    Shoot(R"(
- {name: Air, Environment: {fogColor: '#0000ff', fogDistance: 10}}
- {name: Wall, position: [0, 0, 4.54], scale: [500, 500, 1], MeshRenderer: {model: Card, materials: [Red]}})");
    // The wall's corners are hundreds of metres away, so fog interpolated between them would paint
    // it wholly blue. At x 4 the distance is about 6.05 m although the depth is still 4.54, hence
    // less red there.
    EXPECT_THAT(Middle(), Shows(128, 0, 127));
    EXPECT_THAT(At({4, 0, 4.54F}), Shows(65, 0, 190));

    // Just short of the fog distance the wall is already all fog, so nothing pops out when culling
    // starts.
    Object("Wall").SetPosition({0, 0, 9.9F});
    Draw();
    EXPECT_THAT(Middle(), Shows(0, 0, 255));
}

TEST_F(Surfaces, OnlyWhatMayBeSeenIsDrawn) {
    Shoot(R"(
- {name: Air, Environment: {fogDistance: 50}}
- {name: Ahead, position: [0, 0, 49], MeshRenderer: {model: Card}}
- {name: At The Edge, position: [10.6, 0, 10], MeshRenderer: {model: Card}}
- {name: Beside, position: [11, 0, 10], MeshRenderer: {model: Card}}
- {name: Above, position: [0, 7, 10], MeshRenderer: {model: Card}}
- {name: Behind, position: [0, 0, -3], MeshRenderer: {model: Card}}
- {name: In The Fog, position: [0, 0, 51], MeshRenderer: {model: Card}}
- {name: Hidden, active: false, position: [0, 0, 5], MeshRenderer: {model: Card}}
- {name: Empty, position: [0, 0, 5], MeshRenderer: {}})");
    // Ahead and At The Edge remain, with two triangles each. At 10 m the view must end between x
    // 10.1, where the card at the edge begins, and 10.5, where the one beside it does.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_EQ(stats.triangles, 4);
}

TEST_F(Surfaces, HeldThingsNeverPokeThroughAWall) {
    Shoot(R"(
- {name: Wall, position: [0, 0, 0.2], MeshRenderer: {model: Card, materials: [Blue]}}
- name: Hand
  layer: 10
  children:
    - {name: Axe, position: [0, 0, 3], MeshRenderer: {model: Card, materials: [Red]}})");
    // The axe is 2.8 m behind the wall and has no layer of its own; the layer of its parent puts
    // it in front.
    EXPECT_THAT(Middle(), Shows(255, 0, 0));
    EXPECT_THAT(Pixel(5, 5), Shows(0, 0, 255));
}

TEST_F(Surfaces, TheSkyMeetsTheFogAndHasTheMoonWhereItsLightComesFrom) {
    Shoot(R"(
- {name: Air, Environment: {fogColor: '#404060', fogDistance: 50, sky: true, skyColor: '#000020', stars: 0}}
- {name: Moonlight, rotation: [20, 200, 0], Light: {kind: directional}}
- {name: Fir, position: [-16, 16, 40], scale: [4, 4, 1], MeshRenderer: {model: Card, materials: [Red]}})");
    // Both points lie low above the horizon, about 6 and 12 degrees, where the sky must equal the
    // fog so that fogged things melt into it. At 29 degrees the sky colour, which has no red, must
    // prevail.
    EXPECT_THAT(At({0, 1, 10}), Shows(64, 64, 96));
    EXPECT_THAT(At({0, 2.1F, 10}), Shows(64, 64, 96));
    EXPECT_LT(At({0, 5.5F, 10}).r, 32);
    // Light travels along Forward, so the moon is seen the opposite way.
    EXPECT_GT(At(-Object("Moonlight").Forward()).r, 160);
    EXPECT_GT(At({-16, 16, 40}).r, 60) << "the sky is behind everything";

    Object("Eye").SetEuler({-90, 0, 0});
    Draw();
    EXPECT_THAT(Middle(), Shows(0, 0, 32));
}

}  // namespace
}  // namespace engine
