/*
 * Checks the death of the boss in its yard and what it sets off, and how the boss behaves once the
 * player is dead. The fixture loads the yard and makes the player immune, so that he dies only
 * when a test says so.
 */
#include "support/GameTest.h"

namespace game {
namespace {

/// The boss of "Enemy Yard", 18 m behind a player who cannot be hurt.
class Boss : public GameTest {
protected:
    Boss() { Play("load \"Enemy Yard\"\nset PlayerController.noDamageState true\nframes 2"); }

    void PutPlayer(float x, float z) const { Object("Player").SetPosition({x, 0.82F, z}); }
};

TEST_F(Boss, HalfAPointKeepsItAliveAndNoneEndsItOnceStoppingTheMusicAndOpeningTheWayOn) {
    // Half a point is still alive. Once dead, the boss is switched on again with its health at 0
    // to show that neither the kill nor the event is counted a second time. The music gets up to 3
    // s to fall silent.
    Play(R"(set "No Hatch".layer 11
            expect Markers.markerState == false
            set Demonspor.HP 0.5
            frames 2
            expect Boss.active == true
            expect "Battle Music":AudioSource.isPlaying == true
            set Demonspor.HP 0
            frames 1
            expect Boss.active == false
            expect "Battle Music":Drosk1SoundScript.IsDead == true
            expect "No Hatch".layer == 0
            expect Markers.markerState == true
            expect Markers.markerTarget.name == "Ann"
            expect PlayerStats.amountEnemiesKilled == 1
            expect events["Kill_Enemy"] == 1
            set Boss.active true
            frames 2
            expect PlayerStats.amountEnemiesKilled == 1
            expect events["Kill_Enemy"] == 1
            until "Battle Music":AudioSource.isPlaying == false 3)");
    EXPECT_THAT(FlatEvents(), testing::Contains(R"(Kill_Enemy Enemy_Name "Demonspore")"));
}

TEST_F(Boss, ThePlayersDeathEndsItsAttackButNotItsGaze) {
    PutPlayer(0, -10);
    Play("until Demonspor.animator.parameters.Attack == 1 1");
    Play("set PlayerController.deathState true\nframes 1\nexpect Demonspor.animator.parameters.Attack == 0");
    // The player is now level with the boss and 8 m to its side, so a boss that still follows him
    // ends up facing positive x.
    PutPlayer(8, -18);
    Play("wait 3");
    EXPECT_GT(Object("Boss").Forward().x, 0.9F);
}

}  // namespace
}  // namespace game
