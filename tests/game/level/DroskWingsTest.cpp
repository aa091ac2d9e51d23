#include "engine/graphics/MeshRenderer.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// "Drosk 4" and "Drosk 5" off the tracks of their walkthroughs.
class DroskWings : public GameTest {
protected:
    void BeginUnhurt() { Play("load \"Drosk 5\"\nset PlayerController.noDamageState true\nwait 3.5"); }

    /// The widths on one find of each wing: west, east, north.
    Vec3 Outlines() {
        const auto width = [&](const char* name) {
            return Object(name).Get<MeshRenderer>().outline->fill.outlineWidth;
        };
        return {width("West Medkit/Model"), width("East Valve"), width("Case 21")};
    }
};

TEST_F(DroskWings, OnlyTheWingThatThePlayerIsInIsOutlined) {
    BeginUnhurt();
    EXPECT_EQ(Outlines(), Vec3(0));
    Play("advance -13 8");
    EXPECT_EQ(Outlines(), Vec3(5, 0, 0));
    Play("advance 13 8");
    EXPECT_EQ(Outlines(), Vec3(0, 5, 0));
    Play("advance -5 21");
    EXPECT_EQ(Outlines(), Vec3(0, 0, 5));
    Play("advance 0 8");
    EXPECT_EQ(Outlines(), Vec3(0));
}

TEST_F(DroskWings, TheGateWaitsForTheLastValveAndTheCarCanBeReachedWithoutShellsAfterADeath) {
    BeginUnhurt();
    Play(R"(set PlayerInventory.amountShotgunBullets 0
            set PlayerInventory.amountShotgunSpareBullets 0
            use "North Valve"
            use "East Valve"
            advance 4.5 14
            wait 4
            expect Gate.position.y == 0
            use "West Valve"
            set PlayerController.noDamageState false
            set PlayerInventory.amountArmor 0
            call PlayerController.GetDamage 500
            until "Death Window".active == true 5
            wait 1
            expect Markers.markerTarget.name == "Gate Spot"
            tap "Buttons/Revive"
            wait 1
            set PlayerController.noDamageState true
            advance 0 12
            until Gate.position.y > 3 4
            use "Car/Left Door"
            until scene == "Road" 4
            expect stored["Amount Shotgun"] == none)");
}

TEST_F(DroskWings, TheElevatorHoldsAPlayerWhoBacksOutAtOnce) {
    Play(R"(load "Drosk 4"
            use "Air Valve"
            use "Call Button"
            walk 36.5 25
            aim "Drosk 4 Trigger 2"
            wait 8
            down 1 320 300
            frames 1
            move 1 320 420
            until "Drosk 4 Trigger 2".active == false 3
            move 1 320 180
            wait 3
            expect Player.position.x > 38
            up 1
            until scene == "Drosk 5" 5)");
}

}  // namespace
}  // namespace game
