/*
 * Plays the Outside level and checks what it reports and what a restart resets. The first test
 * runs the whole walkthrough and compares two analytics files with each other, then with a list
 * written out here. The second dies and replays the level.
 */
#include "support/GameTest.h"

namespace game {
namespace {

class Outside : public GameTest {};

TEST_F(Outside, BothAnalyticsFilesTellTheWholeWalkthrough) {
    Play(ReadFile(WALKTHROUGHS "/outside.play").value());
    const std::vector<std::string> flat = FlatEvents();
    // The two files must agree in order as well, while the expected list further down is matched
    // in any order.
    EXPECT_EQ(flat, Events("analytics-nested.jsonl", R"re(\{"(\w+)":([^}]+)\})re"));

    std::vector<std::string> expected{R"(Open_Level_Outside Amount_Health "80-100")",
                                      R"(Open_Level_Menu Amount_Health "")"};
    // Joins event and parameter with a quoted value, so "Pick_Up_Item Item_Name" and "Lighter"
    // give Pick_Up_Item Item_Name "Lighter". Letter numbers are written without quotes and
    // therefore bypass it.
    const auto expect = [&](std::string_view event, std::initializer_list<std::string_view> names) {
        for (const std::string_view name : names) expected.push_back(fmt::format(R"({} "{}")", event, name));
    };
    expect("Pick_Up_Item Item_Name",
           {"Crowbar", "Lighter", "Backpack", "Spade", "Medkit", "Canister", "Shotgun", "Pistol",
            "Case Pistol Bullets", "CD_1", "Medkit", "ID_Card_1"});
    expect("Open_Object Object_Name", {"Pickup_Left_Door", "Door_2", "Door_3", "Door_1", "Weapons_Case",
                                       "Vaskor_24_Entrance_Door", "Door_4"});
    expect("Activate_Object Object_Name",
           {"Generator", "Socket", "Security_Computer", "ID_Card_Scanner_2", "ID_Card_Scanner_3"});
    for (const int letter : {1, 2, 4, 5, 6})
        expected.push_back(fmt::format("Read_Letter Letter_Number {}", letter));
    // The formatted name is a temporary that lives until the call ends, by which time it has been
    // copied into the list.
    for (const int zombie : {1, 2, 10, 11, 12, 13, 14, 15, 16, 17})
        expect("Kill_Enemy Enemy_Name", {fmt::format("Zombie_{}", zombie)});
    // Repeats count: Medkit is listed twice and must be reported twice. The list has 41 entries,
    // and an extra event fails the test as well as a lost one.
    EXPECT_THAT(flat, testing::UnorderedElementsAreArray(expected));
}

// The crowbar is picked up before the death so that its count, its task step and the marker have
// something to go back from.
TEST_F(Outside, TheDeathWindowStartsTheLevelAfresh) {
    Play(R"(load Outside
            until "HUD Canvas".active == true 14
            until Transition.active == false 5
            aim "Crowbar Item"
            tap "Pick Up Button"
            call PlayerController.GetDamage 500
            wait 1
            tap Replay
            until "HUD Canvas".active == true 14
            expect events["Open_Level_Outside"] == 2
            expect PlayerInventory.amountHealth == 100
            expect PlayerInventory.amountCrowbar == 0
            expect TaskSystem.mainTasks[0].additionalTasksCompleted[0] == false
            expect Markers.markerTarget.name == "Crowbar Spot")");
}

}  // namespace
}  // namespace game
