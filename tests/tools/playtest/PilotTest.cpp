/*
 * Checks the script commands that play for the player: walk, aim and fight. Each test runs them in
 * a real session, then reads the scene or the returned message to see how they ended.
 */
#include "support/GameTest.h"

namespace game {
namespace {

using PilotTest = GameTest;

TEST_F(PilotTest, WalksRoundWallsAndAimsAtAnyFrameRate) {
    for (const int framesPerSecond : {30, 120}) {
        options.framesPerSecond = framesPerSecond;
        // The frame rate counts only for a session started after it is set.
        Restart();
        Play(R"(load "Obstacle Room"
                walk "Behind The Wall")");
        EXPECT_LE(glm::distance(Object("Player").Position(), Object("Behind The Wall").Position()), 1.2F);

        Play("walk \"Thin Volume\"\naim \"On The Wall\"");
        const SceneObject& eye = Object("Player/Camera");
        EXPECT_NEAR(eye.Position().x, -18, 0.3);
        // For unit vectors, a dot product of 0.9999 is an angle of about 0.8 degrees.
        EXPECT_GT(glm::dot(eye.Forward(), Direction(Object("On The Wall").Position() - eye.Position())),
                  0.9999F);
    }
}

TEST_F(PilotTest, FailsWhenStuckUnarmedOrKilled) {
    Play(R"(load "Obstacle Room")");
    EXPECT_THAT(Try("walk 12 12"), testing::HasSubstr("stuck"));
    EXPECT_THAT(Try("spawn Zombie 8 0 6\nfight"), testing::HasSubstr("expected a weapon"));
    // Comes last, as the player does not survive it.
    EXPECT_THAT(Try("call PlayerController.GetDamage 100\nfight"), testing::HasSubstr("a dead one"));
}

TEST_F(PilotTest, FightsWithWhatIsInTheBackpackAndHeals) {
    for (const int fireButton : {0, 1}) {
        // Drops what the pass before saved, so that both fire button settings start from the same
        // backpack.
        Reinstall();
        Play(R"(store "Shot Button State" {}
                store "Amount Health" 30
                store "Amount Medkit" 1
                store "Amount Crowbar" 1
                store "Amount Revolver" 1
                store "Amount Revolver Bullets" 2
                load "Obstacle Room"
                spawn Zombie 0 0 -6
                spawn Zombie 9 0 0
                fight
                expect events["Kill_Enemy"] == 2
                expect PlayerInventory.amountMedkit == 0
                expect PlayerInventory.crowbar.tag == "Take Right Item")",
             fireButton);
    }
}

}  // namespace
}  // namespace game
