#include "support/GameTest.h"

namespace game {
namespace {

class Drosk3 : public GameTest {
protected:
    /// A level's steps, from its first frame to the next level's.
    static std::string Steps(std::string_view level) {
        return ReadFile(fmt::format("{}/{}.steps", WALKTHROUGHS, level)).value();
    }

    /// A level's walkthrough, with its steps in the place of the line that includes them.
    static std::string Walkthrough(std::string_view level) {
        std::string script = ReadFile(fmt::format("{}/{}.play", WALKTHROUGHS, level)).value();
        const std::string include = fmt::format("include {}.steps\n", level);
        const std::size_t at = script.find(include);
        EXPECT_NE(at, std::string::npos) << level;
        return script.replace(at, include.size(), Steps(level));
    }

    /// The walkthrough's lines up to the first that begins with `stop`, which is left out.
    static std::string WalkthroughUpTo(std::string_view stop) {
        const std::string script = Walkthrough("drosk-3");
        const std::size_t end = script.find(fmt::format("\n{}", stop));
        EXPECT_NE(end, std::string::npos) << stop;
        return script.substr(0, end + 1);
    }
};

// A scan reports its door once and its scanner once. The seven holders (the fuse box, the gate's terminal and
// the five places of the cure) are sockets, whose "To plug" says best what the player does there.
TEST_F(Drosk3, EachThingUsedIsReportedOnceUnderItsOwnName) {
    Play(Walkthrough("drosk-3"));
    std::vector<std::string> objects;
    std::ranges::copy_if(FlatEvents(), std::back_inserter(objects), [](const std::string& event) {
        return event.find("_Object ") != std::string::npos;
    });
    std::vector<std::string> expected;
    for (const int door : {15, 11, 14, 13, 16, 17, 12, 18, 19})
        expected.push_back(fmt::format(R"(Open_Object Object_Name "Door_{}")", door));
    for (const int scanner : {1, 2})
        expected.push_back(fmt::format(R"(Activated_Object Object_Name "Fingerprint_Scanner_{}")", scanner));
    expected.emplace_back(R"(Entered_Object Object_Name "Room_19")");
    expected.insert(expected.end(), 7, R"(Activate_Object Object_Name "Socket")");
    EXPECT_THAT(objects, testing::UnorderedElementsAreArray(expected));
}

// The boards and the terminal may be reached with empty hands: each says what it wants and stays as it is.
TEST_F(Drosk3, TheBoardsAndTheGateTerminalWaitForWhatTheyWant) {
    Play(WalkthroughUpTo("use \"Сhainsaw Item\""));
    Play(R"(advance 14.6 12
            expect PlayerMessage.playerMessageHUDText.text == "These boards can be sawn with a chainsaw."
            use "Gate Terminal"
            expect PlayerMessage.playerMessageHUDText.text == "It wants the password disk. That should be in Records."
            wait 3
            expect "Gate Terminal".layer == 9
            expect Gate.position.y == 0
            expect Tasks.targetTaskNumber == 11
            use "Сhainsaw Item"
            use "Fuel"
            advance 14.6 12
            take "Сhainsaw"
            aim "Boards"
            hold "Chainsaw Attack Button" 6
            expect Boards.layer == 2
            take "Shotgun"
            use "CD 2 Item"
            use "Gate Terminal"
            until Tasks.targetTaskNumber == 12 4
            until Gate.position.y >= 3 6)");
}

// Each wing behind the gate stays shut until the cure has the thing of the wing before it, so that the
// backpack never holds two of them. The first may be put in place before the cure is even asked for.
TEST_F(Drosk3, TheWingsOpenOneAfterAnotherAsTheCureGetsItsThings) {
    Play(WalkthroughUpTo("until Tasks.targetTaskText.text == \"Сreate a cure\""));
    Play(R"(use "Nuclear Holder"
            expect Tasks.task1Number == 8
            until Tasks.task1Number == 9 4)");
    // The locks in the order they open, and the use with which the walkthrough opens the next.
    const std::vector<std::pair<std::string_view, std::string_view>> locks{
        {R"("Automatic Door 46/Locked".active)", "use \"Plant Holder\""},
        {R"("Automatic Door 47/Locked".active)", "use \"Bed\""},
        {R"("Automatic Door 49/Locked".active)", "use \"Electro Holder\""},
        {R"("Office Door/Red".active)", "use \"Card Reader\""},
    };
    std::string script = Walkthrough("drosk-3");
    script.erase(0, script.find('\n', script.find("use \"Nuclear Holder\"")));
    for (std::size_t opened = 0; opened < locks.size(); ++opened) {
        SCOPED_TRACE(locks[opened].second);
        for (std::size_t lock = 0; lock < locks.size(); ++lock)
            Play("expect {} == {}", locks[lock].first, lock > opened);
        const std::size_t end = script.find(locks[opened].second);
        const std::size_t next = script.find('\n', end);
        Play(script.substr(0, next) + "\nframes 2");
        script.erase(0, next);
    }
    Play("until Tasks.targetTaskText.text == \"Leave the lab\" 30");
}

// From "Explosion", with what its walkthrough carries on, every find on the way fits in the backpack.
TEST_F(Drosk3, AnArrivalFromExplosionNeedsToThrowNothingAway) {
    Play(Walkthrough("explosion"));
    Play("expect PlayerInventory.takenItemsList.size == 4");
    Play(Steps("drosk-3"));
}

// The fullest backpack that the house and "Explosion" can hand on leaves room for all that the level asks
// for, if the player leaves the lobby's guns and medkit where they lie.
TEST_F(Drosk3, TheFullestArrivingBackpackNeedsToThrowNothingAway) {
    Play(R"(store "Amount Axe" 1
            store "Amount Axe Hits" 30
            store "Amount Crowbar" 1
            store "Amount Revolver" 1
            store "Amount Revolver Bullets" 6
            store "Amount Revolver Spare Bullets" 18
            store "Right Item Saved Name" "Revolver"
            store "Amount Medkit" 2
            store "Amount Beef Tin" 2)");
    constexpr std::array leftBehind{R"(use "Pistol Item")",  R"(take "Pistol")",
                                    R"(use "Shotgun Item")", R"(use "Guard Medkit")",
                                    R"(take "Shotgun")",     R"(expect stored["Amount Shotgun"])"};
    std::istringstream walkthrough(Walkthrough("drosk-3"));
    std::string script;
    for (std::string line; std::getline(walkthrough, line);) {
        if (std::ranges::none_of(leftBehind,
                                 [&](std::string_view skipped) { return line.starts_with(skipped); }))
            script += line + "\n";
    }
    Play(script + R"(expect stored["Amount Beef Tin"] == 2
                     expect stored["Amount Crowbar"] == 1
                     expect stored["Amount Сhainsaw"] == 1)");
}

}  // namespace
}  // namespace game
