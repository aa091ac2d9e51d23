/*
 * Checks the way from a label's text to letters on a page: markup is parsed into styled letters,
 * these are set in lines within a box, and glyphs are rendered into the atlas. Because the font is
 * monospaced, line breaks and font sizes can be worked out by hand. The box holds 10 letters (105
 * of 110 units) in 2 lines (47.2 of 50) at size 20.
 */
#include "UiStage.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/InterfaceAtlas.h"
#include "engine/ui/Label.h"

namespace engine {
namespace {

/// The stage's font is monospaced: at size 20 a letter is 10.5 units wide, and a line 23.6 high.
class Labels : public UiStage {
protected:
    // Loads a new canvas on each call, so a label from an earlier call must no longer be used. The
    // text is set from code and needs no YAML quoting.
    Label& Make(std::string text) {
        LoadCanvas(
            "{name: Label, Rect: {anchor: center, size: [110, 50]}, Label: {fontSize: 20, align: topLeft}}");
        auto& label = Get<Label>("Label");
        label.text = std::move(text);
        return label;
    }

    static constexpr Vec2 box{110, 50};
};

TEST_F(Labels, MarkupStylesLettersAndAnythingElseIsText) {
    const auto letters = ParseMarkup("<color=#ff0000>а<color=#00ff0000><b>б</b></color=#ffffffff>в</color>г");
    ASSERT_EQ(letters.size(), 4U);
    EXPECT_EQ(letters[1].color, Color(0, 1, 0, 0));
    EXPECT_TRUE(letters[1].glyph.bold);
    // A closing tag may carry a value, which is ignored: the colour returns to the outer red.
    EXPECT_EQ(letters[2].color, Color(1, 0, 0, 1));
    EXPECT_EQ(letters[2].glyph, Glyph{U'в'});
    EXPECT_FALSE(letters[3].color);

    // These are plain ASCII, so one letter per byte means that nothing was taken for a tag.
    for (const std::string_view plain : {"1 < 2 > 0", "<color=gre", "<color=mauve>", "<>", "<size=-5%>", "<"})
        EXPECT_EQ(ParseMarkup(plain).size(), plain.size()) << plain;
}

TEST_F(Labels, AHeadingEndsAtTheFirstLineBreak) {
    Label& label = Make("a\nb");
    label.headingColor = "#ff0000";
    const std::vector<SetLetter>& letters = label.SetIn(box).letters;
    ASSERT_EQ(letters.size(), 2U);
    EXPECT_EQ(letters[0].letter.color, Color(1, 0, 0, 1));
    EXPECT_FALSE(letters[1].letter.color);
    EXPECT_EQ(letters[1].letter.glyph, Glyph{U'b'});
}

TEST_F(Labels, LinesBreakBetweenWords) {
    // Tags and trailing spaces take no width. Three lines are 70.8 high and overflow; eleven
    // letters without a space do get a second line, but a split word counts as a flaw.
    const std::tuple<const char*, int, bool> cases[] = {
        {"0123456789", 1, true},   {"<color=green>Мартин:</color> да", 1, true},
        {"Мартин: тише", 2, true}, {"0123456789   ", 1, true},
        {"a\n\nb", 3, false},      {"0123456789x", 2, false},
    };
    for (const auto& [text, lines, fits] : cases) {
        EXPECT_EQ(Make(text).SetIn(box).lines, lines) << text;
        EXPECT_EQ(FindLayoutFlaws(world).empty(), fits) << text;
    }
    // The space at the break is dropped, so letter 7 is the first of the second word and starts at
    // the left edge.
    EXPECT_EQ(Make("Мартин: тише").SetIn(box).letters.at(7).pen.x, 0);
}

TEST_F(Labels, TextShrinksOnlyAsFarAsItMustAndMay) {
    Label& label = Make("Восстановление");
    label.minFontSize = 10;
    EXPECT_EQ(label.SetIn(box).lines, 1);
    // Fourteen letters are 7.35 wide per unit of font size, and 110 / 7.35 is just under 15.
    EXPECT_NEAR(label.SetIn(box).fontSize, 14.6, 0.4);
    label.minFontSize = 18;
    // At 18 the word would need 132 units, so it stays at the minimum and is reported as not
    // fitting.
    EXPECT_EQ(label.SetIn(box).fontSize, 18);
    EXPECT_FALSE(label.SetIn(box).fits);
}

TEST_F(Labels, MissingGlyphsAndDamagedFontsAreReported) {
    EXPECT_EQ(FailureOf([&] { Make("Счётчик “FPS”\n№1").Validate(); }), "");
    EXPECT_THAT(FailureOf([&] { Make("雪").Validate(); }), testing::HasSubstr("U+96EA"));
    Write("fonts/Bad.ttf", "no font");
    EXPECT_THAT(FailureOf([&] { world.Use<Assets>().Get<Font>("Bad"); }), testing::HasSubstr("Bad.ttf"));
}

TEST_F(Labels, GlyphsStayWholeWhenTheAtlasOverflows) {
    const Asset<Font> font = Make("").FontInUse();
    InterfaceAtlas atlas;
    std::vector<InterfaceAtlas::Entry> entries;
    constexpr int smallest = 60;
    for (int size = smallest; size <= InterfaceAtlas::largestSize; ++size) {
        entries.push_back(atlas.Get(font, {U'Щ'}, size, 0));
        atlas.Get(font, {U'Ж'}, size, 0);
    }

    for (int size = smallest; const auto& [page, pixels, uv] : entries) {
        const Vec2 pageSize(page->width, page->height);
        // For glyphs v runs against the rows of the page, so the first row comes from the maximum.
        const glm::ivec2 first = Vec2(uv.min.x, uv.max.y) * pageSize;
        const glm::ivec2 last = Vec2(uv.max.x, uv.min.y) * pageSize;
        int ink = 0;
        for (int y = first.y; y < last.y; ++y) {
            for (int x = first.x; x < last.x; ++x) ink += page->At(x, y).a;
        }
        // The alpha on the page must add up to that of a fresh rendering; a glyph that was cut off
        // or overwritten would leave a difference.
        for (const std::uint8_t coverage : font->Render({U'Щ'}, size++, 0).coverage) ink -= coverage;
        ASSERT_EQ(ink, 0) << size;
    }
    EXPECT_NE(entries.back().page, entries.front().page);
    EXPECT_EQ(atlas.Get(font, {U'Щ'}, smallest, 0).page, entries.front().page) << "kept within the frame";
}

}  // namespace
}  // namespace engine
