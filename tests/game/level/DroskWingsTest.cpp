/*
 * Plays parts of the two levels that their walkthroughs do not pass through: outlines by wing, the
 * gate and its valves across a death, how valves and a button come to rest, and the elevator's
 * hold on the player. Each test loads its level itself and then reads the scene's objects between
 * script steps. The valve test keeps references to objects, which it has to fetch again after
 * every load.
 */
#include <glm/gtc/quaternion.hpp>

#include "engine/graphics/MeshRenderer.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// "Drosk 4" and "Drosk 5" off the tracks of their walkthroughs.
class DroskWings : public GameTest {
protected:
    // Damage is off so that nothing in the level can end a test early; a test that needs a death
    // switches it on again.
    void BeginUnhurt() { Play("load \"Drosk 5\"\nset PlayerController.noDamageState true\nwait 3.5"); }

    /// The widths on one find of each wing: west, east, north.
    Vec3 Outlines() {
        // Three widths in one vector let a single comparison show both that the right wing is
        // outlined and that the other two are not.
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
    // Back at a place that belongs to no wing, the last outline has to go as well.
    Play("advance 0 8");
    EXPECT_EQ(Outlines(), Vec3(0));
}

TEST_F(DroskWings, TheGateWaitsForTheLastValveAndTheCarCanBeReachedWithoutShellsAfterADeath) {
    BeginUnhurt();
    // Two valves and four seconds leave the gate at 0, so it waits for the third. The player is
    // killed right after turning that one, and the gate must still be open after the revival,
    // without any valve being used again. Damage is allowed only for the blow itself, with the
    // armour taken off first.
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

/// The least turn, in degrees, that takes one rotation to the other.
float Turn(Quat from, Quat to) {
    // A quaternion and its negative are the same rotation, so the angle can come out the long way
    // round, up to 360 degrees: 270 is then really a turn of 90.
    const float degrees = glm::degrees(glm::angle(glm::inverse(from) * to));
    return degrees > 180 ? 360 - degrees : degrees;
}

TEST_F(DroskWings, AValveAndTheCallButtonRestAsTheyWereLeft) {
    // Valves of the same level stand together, because the loop loads a level only when the name
    // changes. The second and third valves are thus tried with the earlier ones already turned.
    const struct {
        const char* scene;
        const char* valve;
    } valves[] = {{"Drosk 5", "West Valve"},
                  {"Drosk 5", "East Valve"},
                  {"Drosk 5", "North Valve"},
                  {"Drosk 4", "Air Valve"}};
    std::string scene;
    for (const auto& [valveScene, valve] : valves) {
        SCOPED_TRACE(valve);
        if (scene != valveScene)
            Play("load \"{}\"\nset PlayerController.noDamageState true\nwait 3.5", valveScene);
        scene = valveScene;
        SceneObject& spokes = Object(std::string(valve) + "/Spokes");
        SceneObject& needle = Object(std::string(valve) + "/Needle");
        const Quat spokesBefore = spokes.Rotation();
        const Quat needleBefore = needle.Rotation();
        Play("use \"{}\"\nwait 3", valve);
        const Quat spokesTurned = spokes.Rotation();
        const Quat needleTurned = needle.Rotation();
        // Six spokes look the same every 60 degrees: a turn must leave them between two such places.
        const float spokes60 = std::fmod(Turn(spokesBefore, spokesTurned), 60.0F);
        // A turn of 90 leaves 30, as far from both places as can be, and passes. A turn of 115
        // leaves 55, only 5 short of the next place, and fails.
        EXPECT_GE(std::min(spokes60, 60 - spokes60), 15);
        EXPECT_GE(Turn(needleBefore, needleTurned), 90);
        EXPECT_FALSE(spokes.Get<MeshRenderer>().HasHighlight());
        Play("wait 5");
        // Compared with the pose at three seconds, not with the one before use, so a valve that
        // springs back or creeps on is caught.
        EXPECT_LT(Turn(spokesTurned, spokes.Rotation()), 0.01);
        EXPECT_LT(Turn(needleTurned, needle.Rotation()), 0.01);
    }

    // In "Drosk 4", the button lights when it is pressed, and stays lit.
    MeshRenderer& button = Object("Call Button").Get<MeshRenderer>();
    // Kept as a copy, since the button's model changes when it is pressed.
    const std::string unlit = button.ModelAddress().address;
    Play("use \"Call Button\"\nwait 1");
    const std::string lit = button.ModelAddress().address;
    EXPECT_NE(lit, unlit);
    EXPECT_FALSE(button.HasHighlight());
    Play("wait 8");
    EXPECT_EQ(button.ModelAddress().address, lit);
}

TEST_F(DroskWings, TheElevatorHoldsAPlayerWhoBacksOutAtOnce) {
    // Finger 1 works the left stick: from y 300 to 420 walks the player in, and once the trigger
    // has gone off, 180 pulls just as far the other way. Three seconds of backing out must not
    // bring the player to x 38 or less, and the ride still has to end in the next level.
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
