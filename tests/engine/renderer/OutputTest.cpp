/*
 * Checks what reaches the final picture besides plain scene drawing: small camera targets,
 * overlays, transparent backgrounds and the renderer's resident resources. Overlays are callbacks
 * that fill two draw lists, one in pixels on the screen and one in the world, whenever a frame is
 * drawn.
 */
#include "Studio.h"

namespace engine {
namespace {

class Shrinker : public Component, public CameraListener {
public:
    static void Describe(Type<Shrinker>& /*type*/) {}

    std::shared_ptr<RenderTarget> target = std::make_shared<RenderTarget>(16, 9);

private:
    // The camera holds the small target only while it renders. Clearing it afterwards leaves this
    // component as the holder, so a test can replace the target between frames.
    void OnBeforeRender() override { Object().Get<Camera>().target = target; }
    void OnAfterRender() override { Object().Get<Camera>().target = nullptr; }
    void OnOutput(RenderTarget& source, CameraOutput& destination) override {
        // Without point filtering, enlarging the target would blend neighbouring texels and soften
        // the blocks.
        source.filter = Filter::point;
        destination.CopyFrom(source);
    }
};

// The texture's v runs against y: it is 1 along min.y and 0 along max.y.
std::array<DrawVertex, 4> Quad(Vec2 min, Vec2 max, Color color, float z = 0) {
    return {{{{min.x, min.y, z}, {0, 1}, color},
             {{min.x, max.y, z}, {0, 0}, color},
             {{max.x, max.y, z}, {1, 0}, color},
             {{max.x, min.y, z}, {1, 1}, color}}};
}

class Output : public Studio {
protected:
    void AddOverlay(Graphics::Overlay fill) { world.Use<Graphics>().overlays.push_back(std::move(fill)); }
};

TEST_F(Output, ASmallTargetGivesSharpBlocksUnderAFullSizedOverlayAndIsReleasedWhenReplaced) {
    world.classes.COMPONENT(Shrinker);
    AddOverlay([](DrawList& onScreen, DrawList&) { onScreen.AddQuad({}, Quad({0, 0}, {3, 3}, Color(1))); });
    LoadScene(R"(
- {name: Eye, Camera: {}, Shrinker: {}}
- {name: Tilted, position: [0, 0, 2], rotation: [0, 0, 30], MeshRenderer: {model: Card, materials: [Red]}})");
    Draw();
    EXPECT_THAT(Middle(), Shows(255, 0, 0));
    EXPECT_THAT(Pixel(2, 2), Shows(255, 255, 255));
    EXPECT_THAT(Pixel(3, 3), Shows(0, 0, 0));
    // Each texel of the 16 by 9 target covers 10 by 10 pixels, so every pixel must equal its
    // block's first one. The first row of blocks is left out because the overlay's 3 by 3 quad
    // breaks it up.
    for (int y = 10; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            ASSERT_EQ(Pixel(x, y), Pixel(x - x % 10, y - y % 10)) << x << ' ' << y;
    }

    const int resident = renderer->ResidentCount();
    Get<Shrinker>("Eye").target = std::make_shared<RenderTarget>(32, 18);
    Draw();
    // The new target takes the place of the old one, so an unchanged count shows that the old one
    // was released.
    EXPECT_EQ(renderer->ResidentCount(), resident);
}

TEST_F(Output, WithoutACameraTheOverlayIsDrawnOverBlackClippedAndBatched) {
    const auto texture = std::make_shared<Texture>(Quarters());
    AddOverlay([&](DrawList& onScreen, DrawList&) {
        onScreen.AddQuad(texture, Quad({0, 0}, {40, 40}, Color(1)));
        onScreen.AddQuad(texture, Quad({40, 0}, {80, 40}, {1, 1, 1, 0.5F}));
        onScreen.SetClip(ClipRect{{100, 10}, {110, 20}});
        onScreen.AddQuad({}, Quad({0, 0}, {width, height}, Color(1)));
    });
    Shoot("- {name: Air, Environment: {fogColor: '#808080'}}");
    // This scene has no camera, and the grey fog colour of the scene before it must not show
    // through.
    LoadScene("- {name: Nothing}");
    Draw();
    // The two textured quads share one call; the clipped quad without a texture needs another.
    EXPECT_EQ(stats.drawCalls, 2);
    EXPECT_THAT(Pixel(10, 30), Shows(255, 0, 0));
    EXPECT_THAT(Pixel(50, 10), Shows(0, 0, 128));
    EXPECT_THAT(Pixel(109, 19), Shows(255, 255, 255));
    EXPECT_THAT(Pixel(110, 19), Shows(0, 0, 0));
    EXPECT_THAT(Pixel(109, 20), Shows(0, 0, 0));

    std::ranges::fill(texture->texels, Texel(0, 255, 255, 255));
    // The texels change inside the same texture object, and the raised revision marks them as new
    // for the next draw.
    ++texture->revision;
    Draw();
    EXPECT_THAT(Pixel(10, 30), Shows(0, 255, 255));
}

TEST_F(Output, QuadsInTheWorldAreHiddenByWhatStandsBeforeThem) {
    AddOverlay([](DrawList&, DrawList& inWorld) {
        inWorld.AddQuad({}, Quad({-3, -1}, {3, 1}, Color(1), 6));
    });
    Shoot("- {name: Post, position: [0, 0, 5.8], MeshRenderer: {model: Card, materials: [Red]}}");
    EXPECT_THAT(Middle(), Shows(255, 0, 0));
    EXPECT_THAT(At({2, 0, 6}), Shows(255, 255, 255));
}

TEST_F(Output, APictureOfAModelKeepsItsBackgroundClear) {
    LoadScene(R"(
- {name: Eye, Camera: {background: '#00000000'}}
- {name: Thing, position: [0, 0, 2], MeshRenderer: {model: Card, materials: [Red]}})");
    Draw();
    EXPECT_EQ(Middle(), Texel(255, 0, 0, 255));
    EXPECT_EQ(Pixel(0, 0).a, 0);
}

TEST_F(Output, WarmingUpLeavesNoTrace) {
    Shoot("- {name: Thing, position: [0, 0, 2], MeshRenderer: {model: Card, materials: [Red]}}");
    const Texture before = picture;
    renderer->WarmUp();
    Draw();
    EXPECT_EQ(picture.texels, before.texels);
}

TEST_F(Output, ASceneIsUploadedInItsFirstFramesHiddenThingsTooAndDroppedWhenItGoes) {
    Write("textures/Quarters.tex", Quarters().Encode());
    Write("materials/Painted.yaml", "texture: Quarters");
    Shoot("- {name: Later, active: false, MeshRenderer: {model: Card, materials: [Painted]}}");
    renderer->Draw();
    // The hidden object's model and its texture are both resident, though it has never been
    // visible.
    EXPECT_EQ(renderer->ResidentCount(), 2);
    Shoot("");
    EXPECT_EQ(renderer->ResidentCount(), 0);
}

}  // namespace
}  // namespace engine
