/*
 * Checks where rectangles end up and what the canvas overlays paint. Positions are read from
 * placements, while areas and batches come from calling the overlays by hand with two lists, one
 * for the screen and one for the world. The stage's canvas is 1000 by 720 units at two pixels per
 * unit, so the helpers convert pixels back to units.
 */
#include "UiStage.h"
#include "engine/graphics/Graphics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Rect.h"

namespace engine {
namespace {

class Layout : public UiStage {
protected:
    /// Left, bottom, right and top, in canvas units.
    std::string Corners(std::string_view name) const {
        const Area area = PlacementOf(Object(name)).Around();
        // Rounding hides small errors from rotation.
        const glm::ivec4 units = glm::round(Vec4(area.min, area.max) / 2.0F);
        return fmt::format("{} {} {} {}", units.x, units.y, units.z, units.w);
    }

    /// In square canvas units.
    float PaintedArea() const {
        DrawList onScreen;
        DrawList inWorld;
        for (const auto& overlay : world.Use<Graphics>().overlays) overlay(onScreen, inWorld);
        const auto& corners = onScreen.Vertices();
        float area = 0;
        for (std::size_t i = 0; i < corners.size(); i += 3) {
            const Vec3 first = corners[i].position;
            // The cross product is twice the area of the triangle, and a square unit is four
            // square pixels, hence the division by 8 below. Overlapping triangles would count
            // twice.
            area += glm::length(glm::cross(corners[i + 1].position - first, corners[i + 2].position - first));
        }
        return area / 8;
    }
};

TEST_F(Layout, RectanglesFollowTheirAnchorsAndPoses) {
    // The inner object has no Rect and fills its parent, so its corners also show that children
    // follow. In the turned case, 100 by 40 around (500, 360) becomes 40 by 100, and the position
    // adds 5 to x: 485 to 525.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Fade: {}", "0 0 1000 720"},
        {"Rect: {anchor: topRight, at: [-10, -20], size: [100, 50]}", "890 650 990 700"},
        {"Rect: {anchor: topEdge, size: [0, 60], inset: [10, 0, 30, 0]}", "10 660 970 720"},
        {"Rect: {anchor: [0.25, 0.5], pivot: [0, 1], size: [100, 50]}", "250 310 350 360"},
        {"Rect: {anchor: center, size: [100, 40]}, rotation: [0, 0, 90], position: [5, 0, 0]",
         "485 310 525 410"},
        {"Rect: {anchor: bottomLeft, size: [100, 40]}, scale: 2", "0 0 200 80"},
    };
    for (const auto& [fields, corners] : cases) {
        LoadCanvas(fmt::format("{{name: Box, {}, children: [name: Inner]}}", fields));
        EXPECT_EQ(Corners("Inner"), corners) << fields;
    }
}

TEST_F(Layout, CodeMovesCornersAndPivots) {
    LoadCanvas(
        "{name: Box, Rect: {at: [0, 30], size: [-20, 0]}}, {name: Pin, Rect: {anchor: top, size: [40, 20]}}");
    // The box starts at 10 30 990 750. Setting one corner must leave the opposite one where it is.
    Get<Rect>("Box").SetUpperRight({0, 0});
    EXPECT_EQ(Corners("Box"), "10 30 1000 720");
    Get<Rect>("Box").SetLowerLeft({0, -135});
    EXPECT_EQ(Corners("Box"), "0 -135 1000 720");
    // Pixel (200, 400) is unit (100, 200). The pin's pivot is the middle of its top edge, so it
    // hangs from there.
    Get<Rect>("Pin").MoveOnScreen({200, 400});
    EXPECT_EQ(Corners("Pin"), "80 180 120 200");
}

TEST_F(Layout, AGridClosesItsGaps) {
    LoadCanvas(R"({name: Grid, Grid: {columns: 2, cell: [0, 90], gap: [20, 10]},
                   children: [name: A, name: B, name: C]})");
    // A cell width of 0 shares out the row: (1000 - 20) / 2 = 490. The second row starts at 720 -
    // 90 - 10 = 620.
    EXPECT_EQ(Corners("C"), "0 530 490 620");
    Object("A").SetActive(false);
    // The inactive child gives up its cell, and C moves into the second column of the first row.
    EXPECT_EQ(Corners("C"), "510 630 1000 720");
}

TEST_F(Layout, AFillPaintsThatShareOfAnImage) {
    for (const char* fields : {"fillMode: radial", "fillMode: vertical", "corner: 30"}) {
        LoadCanvas(
            fmt::format("{{name: Bar, Rect: {{anchor: center, size: [200, 100]}}, Image: {{{}}}}}", fields));
        // Fills outside 0 to 1 are clamped: -1 paints nothing, and 2 paints the full 20000 units.
        for (const float fill : {-1.0F, 0.125F, 0.75F, 1.0F, 2.0F}) {
            Get<Image>("Bar").fill = fill;
            EXPECT_NEAR(PaintedArea(), 20000 * std::clamp(fill, 0.0F, 1.0F), 1) << fields << " " << fill;
        }
    }
}

TEST_F(Layout, TextAndSmallPicturesAreDrawnFromOnePage) {
    Write("textures/Dot.tex", Texture::Filled(8, 8, Texel(200, 0, 0, 255)).Encode());
    Write("textures/Banner.tex", Texture::Filled(600, 90, Texel(0, 0, 200, 255)).Encode());
    LoadCanvas(R"({name: A, Rect: {size: [50, 50]}, Image: {sprite: Dot}},
                  {name: B, Rect: {size: [300, 50]}, Label: {text: Ready, fontSize: 30}},
                  {name: C, Rect: {size: [50, 50]}, Image: {}},
                  {name: D, Rect: {size: [50, 50]}, Image: {sprite: Dot, fillMode: radial, fill: 0.5}},
                  {name: E, Rect: {size: [600, 90]}, Image: {sprite: Banner}})");
    DrawList onScreen;
    DrawList inWorld;
    world.Use<Graphics>().overlays.front()(onScreen, inWorld);
    // The dot, the text, the plain box and the radial fill share one batch. The banner is the
    // other, a single quad of 6 vertices.
    ASSERT_EQ(onScreen.Batches().size(), 2U);
    EXPECT_EQ(onScreen.Batches().back().count, 6);
    EXPECT_EQ(onScreen.Batches().back().texture->width, 600) << "too large to share";
}

TEST_F(Layout, ACanvasInTheWorldFollowsItsObjectAndTakesNoFingers) {
    LoadScene(R"([{name: Sign, position: [5, 2, 0], rotation: [0, 90, 0], scale: 0.01, Ear: {},
                   Canvas: {worldSize: [200, 100]}, Image: {fill: 0.25}, Button: {onPress: Ear.Hear press}}])");
    DrawList onScreen;
    DrawList inWorld;
    world.Use<Graphics>().overlays.front()(onScreen, inWorld);
    Bounds painted;
    for (const DrawVertex& corner : inWorld.Vertices()) painted.Include(corner.position);
    // The canvas is 2 by 1 m around (5, 2, 0). The turn points its right side to -z, so the left
    // quarter, x -1 to -0.5, lands on z 1 to 0.5.
    EXPECT_LT(glm::distance(painted.min, Vec3(5, 1.5, 0.5)), 0.001F);
    EXPECT_LT(glm::distance(painted.max, Vec3(5, 2.5, 1)), 0.001F);
    EXPECT_TRUE(onScreen.Vertices().empty());
    Tap({10, 10});
    EXPECT_EQ(Get<Ear>("Sign").heard, "");
}

}  // namespace
}  // namespace engine
