/*
 * Checks which item the shop's hint points to, given the level and the items already found, and
 * when its button shows.
 */
#include "game/UI/Shop/Hints.h"

#include "game/core/Inventory/PlayerInventory.h"
#include "support/GameTest.h"

namespace game {
namespace {

class Hinting : public GameTest {
protected:
    /// In `level`, having found `found`, and with the button shown.
    void Check(std::string_view level, std::initializer_list<std::string_view> found) {
        // The Test Room takes the level's name by hand, so its own scene need not be loaded.
        // Showing the button first means that finding it hidden later is the work of CheckHints.
        Play("load \"Test Room\"\nset Functions.currentLevelName \"{}\"\nset \"Hint Button\".active true",
             level);
        for (const std::string_view key : found) PlayerInventory::instance->foundItemsList.emplace_back(key);
        Play("call Hints.CheckHints");
    }
};

TEST_F(Hinting, TheHintIsTheFirstItemOfItsLevelNotYetFound) {
    // The numbers count within a level and are no positions among the hinted items: "Outside" goes
    // from 0 straight to 3 when the canister is found. Names are reported with underscores, so "CD
    // 1" becomes "CD_1". The key "Сhainsaw" begins with a Cyrillic letter, and retyping it in
    // Latin would make another string.
    const struct {
        std::string_view level;
        std::initializer_list<std::string_view> found;
        int target;
        std::string_view name;
    } cases[] = {
        {"Outside", {}, 0, "Canister"},
        {"Outside", {"Canister", "Сhainsaw"}, 3, "CD_1"},
        {"Drosk 3", {"CD 2", "Canister"}, 0, "Сhainsaw"},
        {"Drosk 3", {"Сhainsaw", "CD 2", "Colba Nuclear", "Colba Cactus"}, 5, "Zombie_Female"},
        {"Drosk 3",
         {"Сhainsaw", "CD 2", "Colba Nuclear", "Colba Cactus", "Zombie Female", "Colba Electro"},
         7,
         "Keycard"},
    };
    for (const auto& [level, found, target, name] : cases) {
        SCOPED_TRACE(name);
        Check(level, found);
        Play(R"(expect Hints.numberHint == {}
                expect AnalyticsEvents.hintItemName == "{}"
                expect Hints.hintAvailabilityState == true
                expect "Hint Button".active == true)",
             target, name);
    }
}

TEST_F(Hinting, WithAllFoundTheButtonGoesAndComesBackOnlyForTheCheck) {
    Check("Outside", {"Canister", "CD 1"});
    Play(R"(expect Hints.hintAvailabilityState == false
            expect "Hint Button".active == false
            call Hints.EnableHintButton
            expect "Hint Button".active == false)");
}

// Adding "CD 1" would complete the list of "Outside". Under "Drosk 4" the check changes nothing,
// so the 3 from the first check stays and the button with it.
TEST_F(Hinting, ALevelWithoutAListKeepsTheLastHint) {
    Check("Outside", {"Canister"});
    Play(R"(set Functions.currentLevelName "Drosk 4"
            call PlayerInventory.AddItem "CD 1"
            call Hints.CheckHints
            expect Hints.numberHint == 3
            expect Hints.hintAvailabilityState == true
            expect "Hint Button".active == true)");
}

}  // namespace
}  // namespace game
