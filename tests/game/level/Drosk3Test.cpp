#include <span>

#include "support/GameTest.h"

namespace game {
namespace {

class Drosk3 : public GameTest {
protected:
    /// The walkthrough's lines up to the first that begins with `stop`, which is left out.
    static std::string WalkthroughUpTo(std::string_view stop) {
        const std::string script = ReadFile(WALKTHROUGHS "/drosk-3.play").value();
        const std::size_t end = script.find(fmt::format("\n{}", stop));
        EXPECT_NE(end, std::string::npos) << stop;
        return script.substr(0, end + 1);
    }
};

// A scan reports its door once and its scanner once; the holders of the cure are no power sockets.
TEST_F(Drosk3, EachThingUsedIsReportedOnceUnderItsOwnName) {
    Play(ReadFile(WALKTHROUGHS "/drosk-3.play").value());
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

// The five things of the cure may be put in place in any order, even before the cure is asked for: the second
// half is reported only after the first, and the treatment waits for all five.
TEST_F(Drosk3, TheCureTakesItsThingsInAnyOrder) {
    const std::vector<std::vector<std::string_view>> orders{
        {"Card Reader", "Electro Holder", "Bed", "Plant Holder", "Nuclear Holder"},
        {"Electro Holder", "Nuclear Holder", "Card Reader", "Bed", "Plant Holder"},
    };
    for (const auto& order : orders) {
        SCOPED_TRACE(order.front());
        Reinstall();
        Play(WalkthroughUpTo("until Tasks.targetTaskText.text == \"Сreate a cure\""));
        for (const std::string_view holder : std::span(order).first(4)) Play("use \"{}\"", holder);
        Play(R"(wait 4
                expect Tasks.targetTaskNumber == 13
                expect Tasks.task1Number < 10
                expect Treatment:ClipPlayer.playing == "")");
        Play("use \"{}\"", order.back());
        Play(R"(until Tasks.targetTaskText.text == "Leave the lab" 30
                expect Tasks.task1Number == 10
                expect Tasks.task2Number == 6
                expect PlayerInventory.amountColbaCactus == 0
                expect PlayerInventory.amountKeycard == 0)");
    }
}

}  // namespace
}  // namespace game
