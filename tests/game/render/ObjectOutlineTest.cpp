/*
 * Checks the outlines that ObjectOutline hands to a MeshRenderer. The first test needs no scene
 * and calls the normal smoothing directly. The others load a room, let three frames pass so that
 * the outlines are ready, and read the mask and fill settings from the renderer.
 */
#include "game/render/ObjectOutline.h"

#include "support/GameTest.h"

namespace game {
namespace {

using Outlines = GameTest;

TEST(SmoothNormals, VerticesInOnePlaceShareTheirMean) {
    // The first two normals, up and right, add up to (1, 1, 0), which becomes about (0.707, 0.707,
    // 0) for both vertices. The opposite pair adds up to zero and must stay zero, since
    // normalizing it would give NaN, which fails the comparison below. The last vertex is alone
    // and keeps its normal.
    const Mesh mesh{.vertices = {{Vec3(0), axis::up},
                                 {Vec3(0), axis::right},
                                 {Vec3(1), axis::up},
                                 {Vec3(1), -axis::up},
                                 {Vec3(2), axis::forward}}};
    const Vec3 mean = glm::normalize(Vec3(1, 1, 0));
    const List<Vec3> expected{mean, mean, Vec3(0), Vec3(0), axis::forward};
    const List<Vec3> normals = ObjectOutline::SmoothNormals(mesh);
    for (int i = 0; i < expected.Count(); ++i) EXPECT_LT(glm::distance(normals[i], expected[i]), 1e-6F) << i;
}

TEST_F(Outlines, TheObjectWaitsForItsOutlineWhichFollowsTheComponentAndTheTriggers) {
    Play("load \"Story Room\"\nframes 3");
    const MeshRenderer& renderer = Object("Outlined").Get<MeshRenderer>();
    ASSERT_TRUE(renderer.Enabled() && renderer.outline);
    EXPECT_EQ(renderer.outline->shape->TriangleCount(), renderer.GetModel()->TriangleCount());
    EXPECT_EQ(renderer.outline->fill.outlineWidth, 4);

    // The tag is set before the player walks into the volume, because it decides what entering
    // does: here the outline's width drops to 0.
    Object("Volume").SetTag("Drosk 5 Trigger 2.1");
    Play("walk Volume");
    EXPECT_EQ(renderer.outline->fill.outlineWidth, 0);
    Play("set ObjectOutline.enabled false");
    // Disabling the component removes the outline from the renderer instead of only making it
    // invisible.
    EXPECT_FALSE(renderer.outline);

    // A width that is set after the load is kept, but does not reach the material.
    Object("Outlined").Get<MeshRenderer>().SetEnabled(false);
    // The renderer was switched off just before, so finding it enabled afterwards shows that the
    // component switches it on together with the outline.
    Play("set ObjectOutline.OutlineWidth 9\nset ObjectOutline.enabled true");
    ASSERT_TRUE(renderer.Enabled() && renderer.outline);
    EXPECT_EQ(Object("Outlined").Get<ObjectOutline>().OutlineWidth(), 9);
    EXPECT_EQ(renderer.outline->fill.outlineWidth, 4);
}

TEST_F(Outlines, EachModeSetsTheDepthTestsAndOnlyTheSilhouetteDrawsNoLine) {
    Play("load \"Outline Room\"\nframes 3");
    // The mask tests depth as visible in the two silhouette modes and always passes in the others.
    // The fill's test is what tells the remaining modes apart.
    const struct {
        std::string_view object;
        DepthTest mask;
        DepthTest fill;
        float width;
    } cases[] = {
        {"All", DepthTest::always, DepthTest::always, 3},
        {"Visible", DepthTest::always, DepthTest::visible, 3},
        {"Hidden", DepthTest::always, DepthTest::hidden, 3},
        {"Silhouette", DepthTest::visible, DepthTest::always, 3},
        {"Silhouette Only", DepthTest::visible, DepthTest::hidden, 0},
    };
    for (const auto& [object, mask, fill, width] : cases) {
        const MeshRenderer& renderer = Object(object).Get<MeshRenderer>();
        // A missing outline ends the whole test here, as the lines below dereference it.
        ASSERT_TRUE(renderer.outline) << object;
        EXPECT_EQ(renderer.outline->mask.depthTest, mask) << object;
        EXPECT_EQ(renderer.outline->fill.depthTest, fill) << object;
        EXPECT_EQ(renderer.outline->fill.outlineWidth, width) << object;
        EXPECT_EQ(renderer.outline->fill.color, Color(1)) << object;
    }

    // One model is prepared once, and both of its objects draw the same shape.
    const MeshRenderer& first = Object("Crate 1").Get<MeshRenderer>();
    const MeshRenderer& second = Object("Crate 2").Get<MeshRenderer>();
    ASSERT_TRUE(first.outline && second.outline);
    EXPECT_EQ(first.outline->shape, second.outline->shape);
}

}  // namespace
}  // namespace game
