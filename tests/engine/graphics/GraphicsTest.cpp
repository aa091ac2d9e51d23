/*
 * Checks where a camera puts points on screens of three shapes, and how a MeshRenderer finds its
 * materials. OnAScreen takes the width of a screen 720 high as its parameter. GraphicsContent
 * writes one model and leaves its material out, so each test can add the files when it needs them.
 */
#include <gmock/gmock.h>

#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsModule.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/world/Screen.h"
#include "support/Stage.h"

namespace engine {
namespace {

using ::testing::HasSubstr;

class OnAScreen : public Stage, public ::testing::WithParamInterface<int> {
protected:
    OnAScreen() {
        world.services.Add<Screen>(GetParam(), 720);
        AddGraphics(world);
        LoadScene("- {name: Eye, position: [5, 0, 0], rotation: [0, 90, 0], Camera: {fieldOfView: 90}}");
    }
};

INSTANTIATE_TEST_SUITE_P(From4By3To20By9, OnAScreen, ::testing::Values(960, 1280, 1600));

TEST_P(OnAScreen, TheCornerOfA16By9ViewIsOnAnEdgeAndNeverBeyond) {
    // The eye at x = 5 looks along x, so the point is 9 ahead, 9 up and 16 to the right. With 90
    // degrees kept upright, a width of 960 would put it at 480 + 360 * 16 / 9 = 1120, beyond the
    // edge. At 1600 it comes to 1440, and the top is the edge it touches.
    const Vec3 corner = Get<Camera>("Eye").WorldToScreen({14, 9, -16});
    const Vec2 margin = world.Use<Screen>().Size() - Vec2(corner);
    EXPECT_NEAR(std::min(margin.x, margin.y), 0, 0.01F);
    EXPECT_NEAR(corner.z, 9, 0.001F);
}

TEST_P(OnAScreen, APointBehindComesOutMirroredAndOneBesideStaysFinite) {
    const Camera& camera = Get<Camera>("Eye");
    // This is 5 behind and 1 to the right. Dividing by a negative depth swaps the sides, so x
    // lands in the left half.
    const Vec3 behindOnTheRight = camera.WorldToScreen({0, 0, -1});
    EXPECT_LT(behindOnTheRight.x, GetParam() / 2);
    EXPECT_LT(behindOnTheRight.z, 0);
    // The point is the eye's own place, where the depth to divide by is 0.
    EXPECT_TRUE(std::isfinite(camera.WorldToScreen({5, 0, 0}).x));
}

class GraphicsContent : public Stage {
protected:
    GraphicsContent() {
        AddGraphics(world);
        const Mesh triangle{.material = "Paint", .vertices = {{}, {}, {}}, .indices = {0, 1, 2}};
        Write("models/Shard.glb", Model{{triangle}}.Encode());
    }
};

TEST_F(GraphicsContent, MistakesAreNamed) {
    const auto failure = [&](std::string_view fields) {
        return FailureOf([&] {
            // Loading and validating are both inside, so a mistake is caught whichever of them
            // reports it. No mistake gives an empty text.
            LoadScene(fmt::format("- {{name: A, MeshRenderer: {{{}}}}}", fields));
            Get<MeshRenderer>("A").Validate();
        });
    };
    EXPECT_THAT(failure("model: Shard"), HasSubstr("no \"Paint\" among the materials"));

    Write("textures/Torn.tex", "VTEX and no more");
    Write("materials/Paint.yaml", "texture: Torn");
    EXPECT_THAT(failure("model: Shard"), HasSubstr("Torn.tex is not a texture"));

    Write("materials/Paint.yaml", "tiling: [2, 3]");
    EXPECT_THAT(failure("model: Shard, materials: [~, Paint]"), HasSubstr("has 1 mesh"));
    // An empty slot falls back on the material that the mesh names itself.
    EXPECT_EQ(failure("model: Shard, materials: [~]"), "");
    EXPECT_EQ(Show("A:MeshRenderer.materials[0]"), "Paint");
}

TEST_F(GraphicsContent, AStaticModelIsLoadedOnlyWhenAskedForWhichLeavesTheHashAlone) {
    LoadScene("- {name: A, MeshRenderer: {model: Shard, static: true}}");
    // The material has no file yet, so loading the scene must not have asked for it.
    const std::string hash = world.Hash();
    Write("materials/Paint.yaml", "tiling: [2, 3]");
    EXPECT_EQ(Get<MeshRenderer>("A").Slot(0).Get().tiling, Vec2(2, 3));
    EXPECT_EQ(world.Hash(), hash);
}

}  // namespace
}  // namespace engine
