/*
 * Bakes models and then icons of them, and reads single texels of the resulting textures. The
 * model step comes in an earlier stage because an icon is drawn from a model. The world is there
 * for parsing textures.
 */
#include "../Project.h"
#include "bake/icons/BakeIcons.h"
#include "bake/models/BakeModel.h"
#include "engine/graphics/Texture.h"
#include "engine/world/World.h"

namespace bake {
namespace {

class IconsTest : public testing::Test {
protected:
    Texture Icon(const std::string& name) {
        return Texture::Parse({name, name, project.Read("baked/textures/Icons/" + name + ".tex"), world});
    }

    // Must be declared before the project, which is built from a span of these steps.
    const std::vector<Step> steps{{"model", Stage::recipes, "models", BakeModel},
                                  {"icon", Stage::derived, "icons", BakeIcons}};
    Project project{steps};
    World world{0};
};

// Compares channels by ratio, so that a lighter or darker shade of red still passes.
bool IsRed(Texel texel) { return texel.a == 255 && texel.r > 2 * texel.b; }
bool IsBlue(Texel texel) { return texel.a == 255 && texel.b > 2 * texel.r; }

TEST_F(IconsTest, AModelIsCentredFittedTurnedAndRimmed) {
    // The bar runs from x = 5 to 9, red then blue, so its middle is at 7 and must move to the
    // middle of the icon.
    project.Write("content/models/Bar.yaml", R"(
        - {box: [[5, 0, 0], [7, 1, 1]], color: "#ff0000"}
        - {box: [[7, 0, 0], [9, 1, 1]], color: "#0000ff"})");
    project.Write("content/icons/All.yaml", "{Plain: {model: Bar}, Rolled: {model: Bar, roll: 90}}");
    project.BakeWell();

    const Texture plain = Icon("Plain");
    EXPECT_PRED1(IsRed, plain.At(8, 64));
    EXPECT_PRED1(IsBlue, plain.At(119, 64));
    // Neither box has any green, so a high green value just outside the bar can come from the rim
    // alone.
    EXPECT_GT(plain.At(6, 64).a, 100);
    EXPECT_GT(plain.At(6, 64).g, 200);
    EXPECT_EQ(plain.At(2, 64).a, 0);
    // The bar is four times as long as it is high, which leaves the icon empty this far from its
    // middle line.
    EXPECT_EQ(plain.At(64, 30).a, 0);

    const Texture rolled = Icon("Rolled");
    EXPECT_PRED1(IsBlue, rolled.At(64, 8));
    EXPECT_PRED1(IsRed, rolled.At(64, 119));
}

TEST_F(IconsTest, AMissingModelIsReportedAtItsLine) {
    project.Write("content/icons/All.yaml", "\nLost: {model: Nothing}");
    EXPECT_THAT(project.Bake(), testing::ElementsAre(testing::HasSubstr("icons/All.yaml:2")));
}

}  // namespace
}  // namespace bake
