/*
 * Spawns a typewriter object and compares its label, letter by letter, with the markup expected at
 * that moment, along with the buttons and voices that go with it.
 */
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace game {
namespace {

class TextWritingTest : public GameTest {
protected:
    void Begin() { Play("load \"Test Room\"\nspawn Typewriter 0 0 0"); }
    std::string TextOf(const char* object) { return Object(object).Get<Label>().text; }

    // Typed letters each get a pair of opaque tags, while the rest shares one faint pair, which is
    // written even when the rest is empty.
    static std::string Markup(std::initializer_list<const char*> typed, const char* rest) {
        std::string markup;
        for (const char* each : typed) markup += fmt::format("<color=#ffffffff>{}</color=#ffffffff>", each);
        return markup + fmt::format("<color=#ffffff22>{}</color=#ffffff22>", rest);
    }
};

TEST_F(TextWritingTest, TypesInGameTimeAndThenOffersToContinue) {
    Begin();
    EXPECT_EQ(TextOf("Typewriter"), Markup({"a"}, "bc"));
    EXPECT_TRUE(Object("English Voice").IsActiveInScene());
    // Three seconds of pause type nothing. The 1.1 seconds after it bring one letter, so the
    // typing goes by game time.
    Play("call Functions.Pause\nwait 3\ncall Functions.Play\nwait 1.1");
    EXPECT_EQ(TextOf("Typewriter"), Markup({"a", "b"}, "c"));
    EXPECT_FALSE(Object("Typewriter/Next").IsActiveInScene());
    Play("wait 1");
    EXPECT_EQ(TextOf("Typewriter"), Markup({"a", "b", "c"}, ""));
    EXPECT_TRUE(Object("Typewriter/Next").IsActiveInScene());
    EXPECT_FALSE(Object("Typewriter/Skip").IsActiveInScene());
}

TEST_F(TextWritingTest, WithNothingToTypeTheButtonsStayAsTheSceneHasThem) {
    // A language without a text leaves it empty.
    Play("load \"Test Room\"\nset Settings.languageNumber 0\nspawn Typewriter 0 0 0\nwait 5");
    EXPECT_EQ(TextOf("Typewriter"), "");
    EXPECT_TRUE(Object("Typewriter/Skip").IsActiveInScene());
    EXPECT_FALSE(Object("Typewriter/Next").IsActiveInScene());
}

TEST_F(TextWritingTest, NeverSplitsARussianLetter) {
    options.language = "ru";
    Reinstall();
    Begin();
    // "д" takes two bytes in UTF-8, so typing by bytes would cut it in half.
    EXPECT_EQ(TextOf("Typewriter"), Markup({"д"}, "а"));
    EXPECT_EQ(TextOf("Typewriter/Skip"), "Пропустить");
    EXPECT_TRUE(Object("Russian Voice").IsActiveInScene());
}

}  // namespace
}  // namespace game
