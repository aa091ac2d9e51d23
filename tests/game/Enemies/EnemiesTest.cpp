/*
 * Checks how zombies, crawlers, rooted creatures and the boss wake, strike, take damage and die in
 * one shared yard. Tests reach an enemy through one of its hit boxes, with BoxOf or by a path in
 * the script, and the box passes the hit on to its owner. What a hit does can depend on the weapon
 * in PlayerInventory, which Hold marks by its tag. PlayerInventory and PlayerStats are reached
 * through their static instances, so a test sets them up after Enter has loaded the yard.
 */
#include "game/Enemies/Demonspor.h"
#include "game/Enemies/EnemyPart.h"
#include "game/Enemies/Zombie.h"
#include "game/core/Inventory/PlayerInventory.h"
#include "game/level/PlayerStats.h"
#include "support/GameTest.h"

namespace game {
namespace {

class EnemiesTest : public GameTest {
protected:
    EnemiesTest() { Enter(); }

    // Can be called again within a test to get all enemies back unhurt. The two frames let them
    // start before a test touches them.
    void Enter() { Play("load \"Enemy Yard\"\nframes 2"); }
    // Takes the first box found in the enemy's tree. An enemy without a box makes at throw, which
    // fails the test.
    EnemyPart& BoxOf(std::string_view enemy) const { return *Object(enemy).FindAllInTree<EnemyPart>().at(0); }
    void PutPlayer(float x, float z) const { Object("Player").SetPosition({x, 0.82F, z}); }
    /// All that a hit box asks about a weapon is this tag.
    static void Hold(Ref<SceneObject> PlayerInventory::*weapon) {
        (*PlayerInventory::instance.*weapon)->SetTag("Take Right Item");
    }
};

TEST_F(EnemiesTest, AWokenZombieWalksRoundTheWallAndStrikesOncePerSwingUntilThePlayerIsDead) {
    // A strike costs 15 points, so 30 last for two. The check 0.4 s after the first shows that the
    // same swing does not hurt twice. With the player dead, Ann stops attacking and Bob stops
    // walking.
    Play(R"(wait 1
            expect Ann.localPosition.z == 8
            set PlayerInventory.amountHealth 30
            call Enemies.EnemiesActiveState true
            until Ann:Animator.parameters.Attack == 1 15
            until PlayerInventory.amountHealth < 30 3
            wait 0.4
            expect PlayerInventory.amountHealth == 15
            until PlayerController.deathState == true 4
            expect AnalyticsEvents.killerName == "Ann"
            frames 2
            expect Ann:Animator.parameters.Attack == 0
            expect Bob:Animator.parameters.Walk == 0)");
}

TEST_F(EnemiesTest, AHandThatAlreadyTouchesThePlayerStrikesOnceWhenItIsArmed) {
    // With a radius of 10 the hand overlaps the player from the start, so no new contact begins
    // when it is armed. The strike has to come all the same, and once: 100 - 15 = 85.
    Play(R"(set "Ann/Bones/Right Hand/Ann":SphereCollider.radius 10
            wait 0.2
            expect PlayerInventory.amountHealth == 100
            call Ann:Zombie.DamageTriggerStateTrue
            wait 0.2
            expect PlayerInventory.amountHealth == 85)");
}

TEST_F(EnemiesTest, AbsurdStoredNumbersOverflowNeitherStrengthNorScore) {
    // Two thousand million is close to the limit of a 32-bit int, so multiplying it would wrap
    // round. The health stops at 5000, fifty times Ann's usual 100, and the score stays positive.
    Play(R"(store "Difficulty Level Number" 2000000000
            store "Chapter 1 Amount Enemies Killed" 2000000000
            load "Enemy Yard"
            expect Ann:Zombie.amountHealth == 5000
            expect PlayerStats.scoreEnemiesKilled > 0)");
}

TEST_F(EnemiesTest, AFeedingZombieLooksUpWhenThePlayerComesNearEvenAsleep) {
    Play("expect Bob:Animator.parameters.Biting == 1");
    PutPlayer(-5, 0);
    // Lifting its head does not wake Bob, who is still not active afterwards.
    Play("frames 1\nexpect Bob:Animator.parameters.Biting == 0\nexpect Bob:Zombie.activeState == false");
}

TEST_F(EnemiesTest, AZombieMeasuringByRayStartsAtTheOriginAndAWholeRadiusChangesNoPosture) {
    // Its mask is empty, so the ray never hits and the point can be set by hand.
    Play("set Ann:Zombie.distanceRaycastState true\nframes 2");
    Play("expect Ann:Zombie.playerPosition.z == 0\nexpect Ann:Zombie.playerPosition.y == 0");
    // Given no destination, it stays where it is even while it chases, so each distance is exact.
    Play(R"(set Ann:Zombie.moveState false
            set Ann:Zombie.startAttackDistance 2
            set Ann:Zombie.startMoveDistance 6
            set Ann:Zombie.activeState true)");
    const Vec3 feet = Object("Ann").Position();
    struct Step {
        float metres;
        bool walk;
        bool attack;
    };
    // Exactly on a limit the zombie keeps what it was doing. At 2 m it goes on attacking when it
    // comes from 1 m, walking when it comes from 4 m, and idling when it comes from 6 m. At 6 m it
    // likewise goes on walking, or standing after it was at 8 m.
    const Step steps[] = {{1, false, true}, {2, false, true},  {4, true, false},  {2, true, false},
                          {6, true, false}, {8, false, false}, {6, false, false}, {2, false, false}};
    for (const auto& [metres, walk, attack] : steps) {
        SCOPED_TRACE(metres);
        const Vec3 target = feet - Vec3(0, 0, metres);
        // The cases at a limit mean something only if the distance is exact to the last bit, so a
        // rounded one stops the test here.
        ASSERT_EQ(glm::distance(feet, target), metres);
        Play(R"(set Ann:Zombie.distanceRaycastHitPoint.x {}
                set Ann:Zombie.distanceRaycastHitPoint.y {}
                set Ann:Zombie.distanceRaycastHitPoint.z {}
                frames 1
                expect Ann:Animator.parameters.Walk == {}
                expect Ann:Animator.parameters.Attack == {})",
             target.x, target.y, target.z, static_cast<int>(walk), static_cast<int>(attack));
    }
    // Had Ann moved at all, the distances above would not have been the ones listed.
    EXPECT_EQ(Object("Ann").Position(), feet);
}

TEST_F(EnemiesTest, AHitProvokesAndHurtsByItsZoneAndAZombieDiesOnce) {
    // The head takes the first number and the chest the second: 100 - 60 - 25 leaves 15, a fill of
    // 0.15. The next hit on the head kills, and the hit and the call of Death after it must add no
    // second kill. The body goes between 6.9 and 7.2 s after that.
    Play(R"(call "Ann/Bones/Chest":EnemyPart.GetDamage 60 25
            call "Ann/Bones/Head":EnemyPart.GetDamage 60 25
            frames 1
            expect Ann:Zombie.HealthBarImage.fill == 0.15
            expect Ann:Zombie.startMoveDistance == 22
            expect Ann:Animator.parameters.Walk == 1
            expect "Ann/Canvas".active == true
            call "Ann/Bones/Head":EnemyPart.GetDamage 60 25
            call "Ann/Bones/Hips":EnemyPart.GetDamage 60 25
            call Ann:Zombie.Death
            expect Ann:Zombie.activeState == false
            expect "Ann/Bones/Head".layer == 6
            wait 6.9
            expect count(Zombie) == 3
            wait 0.3
            expect count(Zombie) == 2
            expect events["Kill_Enemy"] == 1
            expect PlayerStats.amountEnemiesKilled == 1)");
}

TEST_F(EnemiesTest, TheRosterPutsBackTheLivingAndLeavesACorpseAlone) {
    // Ann starts at z = 8 and Bob at x = -9. Both need to have left their places, or the reset
    // below would prove nothing.
    Play("call Enemies.EnemiesActiveState true\nset Bob:Zombie.startMoveDistance 20\nwait 4");
    Play("call Ann:Zombie.Death");
    const Vec3 fallen = Object("Ann").Position();
    EXPECT_LT(fallen.z, 7);
    EXPECT_GT(Object("Bob").Position().x, -8.5F);

    Play("call Enemies.ResetEnemiesPosition\ncall Enemies.EnemiesActiveState true\nframes 1");
    Play("expect Ann:Zombie.activeState == false");
    // Neither the reset nor the waking that follows may move the corpse or bring it to life.
    EXPECT_EQ(Object("Ann").Position(), fallen);
    EXPECT_NEAR(Object("Bob").Position().x, -9, 0.1F);

    // Once the body is gone its slot is empty, and a reset passes it by and still puts the living back.
    Play("wait 8\nexpect count(Zombie) == 2\nexpect Enemies.enemies[0] == none");
    EXPECT_GT(Object("Bob").Position().x, -8.5F);
    Play("call Enemies.ResetEnemiesPosition");
    EXPECT_NEAR(Object("Bob").Position().x, -9, 0.1F);
}

TEST_F(EnemiesTest, TheSawCutsAlikeAtAnyFrameRate) {
    for (const int rate : {30, 120}) {
        // The rate is set before Restart, so that the new session runs with it from its first
        // frame.
        options.framesPerSecond = rate;
        Restart();
        Enter();
        PlayerInventory::instance->amountСhainsawDamage = 50.5F;
        // As many frames as the rate make one second of cutting, which is worth 50.5 points
        // however it is divided.
        for (int frame = 0; frame < rate; ++frame) {
            BoxOf("Ann").TakeChainsawDamage();
            BoxOf("Boss").TakeChainsawDamage();
        }
        // At 120 frames a second one cut is worth about 0.42 points. If fractions were thrown away
        // at each cut, Ann would lose nothing, so they have to add up. Her health comes out as a
        // whole number, while the boss keeps the half: 1000 - 50.5 = 949.5.
        Play("expect Ann:Zombie.amountHealth == 50\nexpect Demonspor.maxDistance == 10");
        EXPECT_NEAR(Object("Boss").Get<Demonspor>().HP, 949.5F, 0.01F);
    }
}

TEST_F(EnemiesTest, TheHeldWeaponDecidesACrawlersFateEvenWhileItIsNotActive) {
    const std::pair<Ref<SceneObject> PlayerInventory::*, int> cases[] = {
        {&PlayerInventory::pistol, 100}, {&PlayerInventory::crowbar, 50}, {&PlayerInventory::shotgun, 0}};
    for (const auto& [weapon, left] : cases) {
        // Each weapon meets a crawler with its full health, because the yard is loaded again.
        Enter();
        Hold(weapon);
        // The damage passed in has no say for a crawler. Despite 999 points the pistol leaves 100,
        // the crowbar 50 and the shotgun 0.
        BoxOf("Crawler").GetDamage(999, 999);
        Play("expect Snailfreak.HP == {}", left);
    }
    Play("wait 0.2\nexpect count(Snailfreak) == 0\nexpect PlayerStats.amountEnemiesKilled == 1");
}

TEST_F(EnemiesTest, EveryHitWearsTheAxeOnceAndRootedCreaturesDieOnce) {
    Hold(&PlayerInventory::axe);
    PlayerInventory::instance->amountAxeHits = 10;
    // Five hits wear the axe from 10 down to 5, also those that land on a creature already dying.
    // Puffball and Stinker are hit twice in a row to show that each is counted once.
    for (const char* enemy : {"Puffball", "Puffball", "Stinker", "Stinker", "Crawler"})
        BoxOf(enemy).GetDamage(1, 1);
    Play(R"(wait 0.2
            expect PlayerInventory.amountAxeHits == 5
            expect PlayerStats.amountEnemiesKilled == 3
            expect events["Kill_Enemy"] == 2)");
}

TEST_F(EnemiesTest, TheAxesLastUseStillHurtsAndThenTheAxeIsGone) {
    // With one hit left on the only axe, the next blow uses up both. It still does its full
    // damage: 100 - 25 = 75.
    Play("set PlayerInventory.amountAxe 1\nset PlayerInventory.amountAxeHits 1");
    Hold(&PlayerInventory::axe);
    Play(R"(call "Ann/Bones/Chest":EnemyPart.GetDamage 60 25
            expect Ann:Zombie.amountHealth == 75
            expect PlayerInventory.amountAxeHits == 0
            expect PlayerInventory.amountAxe == 0
            set PlayerInventory.amountAxe 1)");
    // A count already spent goes on down, and takes nothing more away.
    Hold(&PlayerInventory::axe);
    Play(R"(call "Ann/Bones/Chest":EnemyPart.GetDamage 60 25
            expect PlayerInventory.amountAxeHits == -1
            expect PlayerInventory.amountAxe == 1)");
}

TEST_F(EnemiesTest, ALevelWithoutStatisticsTakesItsKills) {
    // Four kinds of enemy die with no statistics to count them. Their events are sent
    // nevertheless.
    PlayerStats::instance = nullptr;
    Play(R"(call Ann:Zombie.Death
            call Fungmoon.Die
            set Snailfreak.HP 0
            set Demonspor.HP 0
            wait 0.2
            expect events["Kill_Enemy"] == 4)");
}

TEST_F(EnemiesTest, TheBossKeepsItsRhythm) {
    // The boss attacks for more than 16 s, and the player has to outlive that for the rhythm to be
    // measured.
    Play("set PlayerController.noDamageState true");
    PutPlayer(0, -10);
    const double start = GetWorld().clock.time;
    // Four attacks follow one another at 2.7 s. The second kind comes after the fourth and sets
    // the count back to 0, and the next round begins 5.5 s later, at 16.3 s.
    const std::pair<int, double> attacks[] = {{1, 0}, {2, 2.7}, {3, 5.4}, {4, 8.1}, {0, 10.8}, {1, 16.3}};
    for (const auto& [count, seconds] : attacks) {
        Play("until Demonspor._attackCount == {0} 6\nexpect Demonspor.animator.parameters.{1} == 1", count,
             count == 0 ? "Attack2" : "Attack");
        // Times are measured from the common start, so small delays of the single waits do not add
        // up unnoticed.
        EXPECT_NEAR(GetWorld().clock.time - start, seconds, 0.25);
    }
}

TEST_F(EnemiesTest, TheBossStartsNoAttackOutOfReach) {
    PutPlayer(0, -10);
    Play("frames 1\nexpect Demonspor._attack == true");
    PutPlayer(0, 0);
    // The attack already begun is finished, and no other follows while the player stands 18 m
    // away.
    Play("wait 4\nexpect Demonspor._attackCount == 1\nexpect Demonspor._attackCourutine == false");
    // A hit brings on the next attack although the player has not come any closer.
    BoxOf("Boss").GetDamage(1, 1);
    Play("frames 1\nexpect Demonspor._attackCount == 2");
}

TEST_F(EnemiesTest, TheDifficultyRaisesLevelsAndQuickensOnlyLatecomers) {
    // The first two lines give the ordinary strength, the rest that of level 4. Bob's health grows
    // from 80 to 200 and Ann's from 100 to 250, both 2.5 times. Late is activated only after the
    // level has loaded and is just as strong.
    Play(R"(expect Bob:Zombie.amountHealth == 80
            expect Bob:Zombie.damageTrigger.amountDamage == 10
            call DifficultyLevelController.SetDifficultyLevelNumber 4
            load "Enemy Yard"
            expect Ann:Zombie.amountHealth == 250
            expect Ann:Zombie.damageTrigger.amountDamage == 60
            expect Ann:Zombie.HealthPanelTransform.active == false
            expect Bob:Zombie.amountHealth == 200
            expect Fungmoon.amountDamage == 20
            expect Snooplian.amountDamage == 5
            set Late.active true
            expect Late:Zombie.amountHealth == 250)");
    // The zombie activated late is the faster one, by 2.2 to 1.2, though both live under the same
    // difficulty.
    EXPECT_FLOAT_EQ(Object("Late").Get<NavigationAgent>().speed / Object("Ann").Get<NavigationAgent>().speed,
                    2.2F / 1.2F);
}

TEST_F(EnemiesTest, UnlockingStopsAtTheHighestDifficulty) {
    // A count of 0 is not raised and neither is 4, the highest. Between them the count goes up by
    // one and is stored.
    for (const auto& [before, after] : {std::pair{0, 0}, {1, 2}, {3, 4}, {4, 4}}) {
        Play(R"(set DifficultyLevelController.amountUnlockedDifficultyLevels {}
                call DifficultyLevelController.UnlockDifficultyLevel
                expect stored["Amount Unlocked Difficulty Levels"] == {})",
             before, after);
    }
}

}  // namespace
}  // namespace game
