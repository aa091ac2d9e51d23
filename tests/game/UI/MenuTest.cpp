/*
 * Drives the main menu by taps and checks what it shows, stores, reports and opens. Difficulties
 * and Stars condense the state of several objects into a short string, so that a whole row is
 * compared at once. Restart begins a new session over the same stored values, which is how a
 * remembered choice is tested, while Reinstall gives each link case a clean start. Links are read
 * from the list that the application keeps, so a test can also prove that none was opened.
 */
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspection.h"
#include "engine/ui/Label.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Menu : public GameTest {
protected:
    const std::vector<std::string>& Opened() { return GetWorld().Use<Application>().OpenedLinks(); }

    /// A letter for each difficulty: chosen, open or locked.
    std::string Difficulties() {
        std::string states;
        for (const std::string name : {"Low", "Medium", "High", "Max"}) {
            // A difficulty counts as open if a finger could really tap it; the lock and the white
            // text must then agree with that.
            const bool open = FindFingerSpot(Object(name)).pixel.has_value();
            EXPECT_EQ(Object(name + "/Lock").IsActive(), !open) << name;
            EXPECT_EQ(Object(name + "/Text").Get<Label>().color == Color(1), open) << name;
            // The chosen one is marked C whether or not it can be tapped, so with two unlocked and
            // the first chosen the result is "Co--".
            states += Object(name + "/Light").IsActive() ? 'C' : open ? 'o' : '-';
        }
        return states;
    }

    /// A letter for each star: golden, silver or unlit.
    std::string Stars() {
        std::string stars;
        for (int number = 1; number <= 5; ++number) {
            const Image& star = Object(fmt::format("Star {}/Lit", number)).Get<Image>();
            // Transparency is tested first, because an unlit star still has a sprite, which would
            // otherwise be read as silver.
            stars += star.color.a == 0 ? '-' : star.sprite.Address() == "UI/Golden Star" ? 'g' : 's';
        }
        return stars;
    }
};

TEST_F(Menu, ANewGameErasesEverythingAndStartsAfterTheTransition) {
    options.fingersOnly = true;
    Restart();
    Play(R"(store "Completed Level Outside" 1
            store "Amount Money" 7
            store "Max FPS" 30
            store "Level Number" 3
            until scene == "Menu" 2
            tap "New Game"
            expect stored["Completed Level Outside"] == none
            expect stored["Amount Money"] == none
            expect stored["Max FPS"] == none
            expect events["Start_New_Game"] == 1
            wait 1.8
            expect Veil:Fade.opacity == 1
            expect scene == "Menu")");
    // The opaque veil covers the menu although its scene is still loaded, so a second tap cannot
    // start another game.
    EXPECT_FALSE(FindFingerSpot(Object("New Game")).pixel);
    // The shop has its starting 50 and not the stored 7, so the level really began from the erased
    // values.
    Play("until scene == \"Outside\" 0.4\nexpect Shop.amountMoney == 50");
}

TEST_F(Menu, OnlyUnlockedDifficultiesCanBeChosen) {
    // A count of 5, beyond the four difficulties, is treated like 1 and opens only the first.
    constexpr std::pair<int, const char*> cases[] = {
        {1, "C---"}, {2, "Co--"}, {3, "Coo-"}, {4, "Cooo"}, {5, "C---"}};
    for (const auto& [unlocked, states] : cases) {
        Play("store \"Amount Unlocked Difficulty Levels\" {}\nload Menu\nframes 1", unlocked);
        EXPECT_EQ(Difficulties(), states);
    }
    Play("store \"Amount Unlocked Difficulty Levels\" 3\nload Menu\ntap High");
    // A restart keeps what is stored, so both the three unlocked difficulties and the choice of
    // High must come back: "ooC-".
    Restart();
    Play("load Menu\nframes 1");
    EXPECT_EQ(Difficulties(), "ooC-");
    EXPECT_EQ(Object("Highest").Get<Image>().sprite.Address(), "UI/High");
}

TEST_F(Menu, EachLevelStartsWithTheChosenDifficultyAndNothingErased) {
    Play("store \"Amount Unlocked Difficulty Levels\" 2\nstore \"Amount Money\" 7\nload Menu");
    std::vector<std::string> levels;
    // The levels are read from the buttons themselves, so a new one is covered without a change
    // here, provided that its button has the name of its scene. The names are copied because each
    // pass below loads other scenes.
    for (const auto& button : Object("Levels").Children()) levels.push_back(button->Name());
    // Without this, an empty list would let the loop below pass without testing anything.
    EXPECT_THAT(levels, testing::Contains("Outside"));
    for (const std::string& level : levels) {
        Play(R"(load Menu
                tap Medium
                tap "Levels/{0}"
                until scene == "{0}" 1
                expect DifficultyLevelController.difficultyLevelNumber == 2
                expect stored["Amount Money"] == 7)",
             level);
    }
}

TEST_F(Menu, LinksAreReportedAndOpenedByLanguageAndStore) {
    constexpr const char* storeEvent = "The_Vaskor_24_Store_Page";
    const struct {
        const char *language, *store, *button, *event, *address;
    } cases[] = {
        {"en", "googlePlay", "Review", storeEvent, "store"},
        {"ru", "ruStore", "Review", storeEvent, "second-store"},
        {"en", "appStore", "Review", storeEvent, nullptr},
        {"en", "googlePlay", "Channel", "Telegram", "channel/en"},
        {"ru", "googlePlay", "Channel", "Telegram", "channel/ru"},
        {"en", "googlePlay", "Discord", "Discord", "chat"},
        {"ru", "googlePlay", "VK", "VK", "community"},
        {"en", "googlePlay", "X", "X", "profile"},
        {"en", "googlePlay", "Support", "Support", "support/en"},
        {"ru", "googlePlay", "Support", "Support", "support/ru"},
    };
    // The language is set before Reinstall and the store before the menu is loaded, so both are in
    // place when the button is tapped. Each case expects its event once, whichever store is named.
    for (const auto& [language, store, button, event, address] : cases) {
        options.language = language;
        Reinstall();
        Play("set StoreInfo.storeName {}\nload Menu\ntap {}\nexpect events[\"Clicked_{}\"] == 1", store,
             button, event);
        std::vector<std::string> expected;
        // With no address the tap is still reported, but the list of opened links must stay empty.
        if (address) expected.push_back(fmt::format("https://example.org/vaskor24/{}", address));
        EXPECT_EQ(Opened(), expected);
    }
}

TEST_F(Menu, OnlyFiveStarsLeadToTheStore) {
    Play("load Menu\ntap Rate\ntap \"Star 4\"");
    EXPECT_EQ(Stars(), "gggg-");
    // The rating can be lowered before it is sent, and four stars or more are golden while two are
    // silver. There is no sixth star, so the direct call must leave the two as they are.
    Play("tap \"Star 2\"\ncall RatePanel.ClickStar 6");
    EXPECT_EQ(Stars(), "ss---");
    Play("tap \"Send Rating\"\ntap Done");
    EXPECT_THAT(Opened(), testing::IsEmpty());

    // Five stars bring up the thanks at once, without the sending that the lower rating needed.
    Play(
        "tap Rate\ntap \"Star 5\"\nexpect Thanks.active == true\ntap Done\ntap Quit\nexpect quitRequested == "
        "true");
    // The list covers the whole test, so a single entry also shows that the two-star rating and
    // quitting opened nothing.
    EXPECT_THAT(Opened(), testing::ElementsAre("https://example.org/vaskor24/store"));
}

TEST_F(Menu, ItCongratulatesOnlyThoseWhoFinished) {
    // The first load has no finished level stored and must show no message. The level is then
    // stored between two loads, since the menu decides as it loads, and the message has to be
    // there to be closed.
    Play(R"(load Menu
            expect "Demo Message".active == false
            store "Completed Level Outside" 1
            load Menu
            tap "Close Message"
            expect "Demo Message".active == false)");
}

}  // namespace
}  // namespace game
