#include "engine/navigation/NavigationAgent.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// The crawler of "Enemy Yard", woken, with the player standing in the open beside it.
class Crawler : public GameTest {
protected:
    Crawler() {
        Play("load \"Enemy Yard\"\nset PlayerController.noDamageState true");
        Object("Player").SetPosition({10, 0.82F, 20});
        Play("frames 3");
        standing = Object("Player").Position();
        // At the player's height, so that the distance is along x alone and can be whole.
        Object("Crawler").SetPosition(standing + Vec3(10, 0, 0));
        Play("set Crawler:Snailfreak.activeState true\nframes 2");
    }

    /// The player `metres` from the crawler along x, and one frame.
    void StandOff(float metres) {
        Object("Player").SetPosition(Object("Crawler").Position() - Vec3(metres, 0, 0));
        Play("frames 1");
    }

    void ExpectPosture(bool crawl, bool attack) {
        Play(
            "expect Crawler:Animator.parameters.Crawl == {}\nexpect Crawler:Animator.parameters.Attack == {}",
            static_cast<int>(crawl), static_cast<int>(attack));
        EXPECT_EQ(Object("Crawler").Get<NavigationAgent>().Enabled(), crawl);
    }

    Vec3 standing;
};

TEST_F(Crawler, ItsPostureFollowsTheDistanceAndAWholeThresholdChangesNothing) {
    struct Step {
        float metres;
        bool crawl;
        bool attack;
    };
    // Beyond 10 m only the crawl is dropped, so an attack that the player leaves at once stays set.
    const Step steps[] = {{12, false, false}, {10, false, false}, {0.8F, false, true}, {1, false, true},
                          {12, false, true},  {5, true, false},   {0.8F, false, true}};
    for (const auto& [metres, crawl, attack] : steps) {
        SCOPED_TRACE(metres);
        StandOff(metres);
        if (metres == 10 || metres == 1) {
            ASSERT_EQ(glm::distance(Object("Player").Position(), Object("Crawler").Position()), metres);
        }
        ExpectPosture(crawl, attack);
    }
}

TEST_F(Crawler, ItCrawlsToThePlayerAndTurnsToHimToStrike) {
    StandOff(5);
    EXPECT_EQ(Object("Crawler").Get<NavigationAgent>().destination, Object("Player").Position());
    StandOff(0.8F);
    Play("wait 1");
    // It crawled onto the floor, below the player's middle; it turns about the vertical alone.
    Vec3 towards = Object("Player").Position() - Object("Crawler").Position();
    towards = glm::normalize(Vec3(towards.x, 0, towards.z));
    EXPECT_GT(glm::dot(Object("Crawler").Forward(), towards), 0.95F);
    EXPECT_NEAR(Object("Crawler").Up().y, 1, 1e-4F);
}

TEST_F(Crawler, ThePlayersDeathStopsItFromTheFrameAfter) {
    StandOff(5);
    Play("set PlayerController.deathState true\nframes 1");
    ExpectPosture(true, false);
    Play("frames 1");
    ExpectPosture(false, false);
}

using CrawlerAtADoor = GameTest;

TEST_F(CrawlerAtADoor, OneKilledInTheDoorsVolumeIsNoLongerCounted) {
    Play(R"(load "Story Room"
            spawn Snailfreak 10 0 10
            frames 3
            expect AutomaticDoor.numberState == 1
            set Snailfreak.HP 0
            wait 0.5
            expect count(Snailfreak) == 0
            expect AutomaticDoor.numberState == 0
            expect PlayerStats.amountEnemiesKilled == 1
            expect events["Kill_Enemy"] == 1)");
}

}  // namespace
}  // namespace game
