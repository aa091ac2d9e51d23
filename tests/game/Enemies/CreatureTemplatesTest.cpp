/*
 * Puts single creatures into an empty test room and checks their attacks, deaths and remains with
 * the settings that levels use. Meet gives a test a fresh room with one creature in it. The player
 * is then moved by hand with StepTo, and the script lets time pass and reads health, counts and
 * animator states. Three kinds share the table of attacks, while the boss and its spores have
 * tests of their own.
 */
#include "game/Enemies/EnemyPart.h"
#include "support/GameTest.h"

namespace game {
namespace {

/// The creatures as levels get them, with their own clips, volumes and effects.
class CreatureTemplatesTest : public GameTest {
protected:
    // Reinstalling first keeps kills, events and health of an earlier creature out of the next
    // one's checks, which matters to the tests that loop over several kinds.
    void Meet(std::string_view kind, std::string_view place) {
        Reinstall();
        Play("load \"Test Room\"\nspawn {} {}\nframes 2", kind, place);
    }

    void StepTo(float x, float z) { Object("Player").SetPosition({x, 0.82F, z}); }
    // Counts spores that lie directly under the root of the scene, by their full name.
    int Spores() {
        const auto isSpore = [](const auto& object) { return object->Name() == "Enemies/Spore"; };
        return static_cast<int>(std::ranges::count_if(GetWorld().Root().Children(), isSpore));
    }
    void ExpectHealth(int health) { Play("expect PlayerInventory.amountHealth == {}", health); }
};

struct Attack {
    std::string_view kind;
    std::string_view place;
    float warning;  ///< Seconds from the player's arrival in which he is still unhurt.
};

// Fungmoon has a warning of 0, so the tests cannot count on any time to get away from it.
constexpr std::array<Attack, 3> attacks{
    {{"Snailfreak", "0 0 12", 0.5F}, {"Snooplian", "0 0 12", 0.8F}, {"Fungmoon", "0 0 12", 0}}};

TEST_F(CreatureTemplatesTest, EachHurtsByItsLevelAfterItsWarning) {
    for (const auto& [kind, place, warning] : attacks) {
        SCOPED_TRACE(kind);
        Meet(kind, place);
        Play("set {0}.localRotation.y 180\nset {0}.level 3\ncall {0}.SetDamage\nwait 0.2", kind);
        // The creature stands at z = 12, so this is 0.85 m in front of it.
        StepTo(0, 11.15F);
        Play("wait {}", warning);
        ExpectHealth(100);
        Play("until PlayerInventory.amountHealth < 100 0.6\nwait 0.8");
        // Level 3 costs 15 points. The 0.8 s that have passed since the hit show that one attack
        // hurts once.
        ExpectHealth(85);
    }
}

TEST_F(CreatureTemplatesTest, WhoHeedsTheWarningIsNotHurt) {
    for (const auto& [kind, place, warning] : attacks) {
        SCOPED_TRACE(kind);
        Meet(kind, place);
        // Stepping up close for 0.4 s is shorter than the warnings of 0.5 and 0.8 s. The one
        // without a warning is approached to 2 m only, which rouses it without a hit.
        StepTo(0, warning > 0 ? 11.15F : 10);
        Play("wait 0.4\nexpect {}:Animator.states[0] != \"Idle\"", kind);
        StepTo(0, 0);
        Play("wait 6\nexpect {}:Animator.states[0] == \"Idle\"", kind);
        ExpectHealth(100);
    }
}

TEST_F(CreatureTemplatesTest, EachDiesOnceAndItsRemainsGo) {
    for (const auto& [kind, place, warning] : attacks) {
        SCOPED_TRACE(kind);
        Meet(kind, place);
        // All parts are hit within the same frame, so several of them may deliver the fatal blow,
        // and still one kill is counted and one skeleton left.
        for (EnemyPart* part : Object(kind).FindAllInTree<EnemyPart>()) part->TakeChainsawDamage();
        Play("wait 0.5\nexpect count({}) == 0\nexpect count(Skeleton) == 1", kind);
        Play("wait 3\nexpect count(Skeleton) == 0\nexpect PlayerStats.amountEnemiesKilled == 1");
        ExpectHealth(100);
    }
}

TEST_F(CreatureTemplatesTest, ACrawlerPutOnTheFloorLiesOnItBeforeItHasMoved) {
    Meet("Snailfreak", "0 0 20");
    Play("expect Snailfreak.position.y == 0.45");
}

TEST_F(CreatureTemplatesTest, TheBedNeitherTurnsWithTheBossNorGoesWithIt) {
    Meet("Demonspore", "15 0 0");
    Play("wait 2\nset Demonspor.HP 0\nframes 2");
    // The boss at x = 15 has turned towards the player, to negative x. The vent belonging to it
    // stays where it was and active after the boss is dead.
    EXPECT_LT(Object("Demonspore").Forward().x, -0.9F);
    EXPECT_TRUE(Object("Vent 1").IsActiveInScene());
    EXPECT_NEAR(glm::distance(Object("Vent 1").Position(), Vec3(15, 0.45F, 5)), 0, 0.01F);
}

TEST_F(CreatureTemplatesTest, ACrawlerFindsItsWayRoundARootedCreatureAndBites) {
    // The rooted creature stands at z = 4, halfway between the crawler and the player. One bite
    // takes 5 points.
    Meet("Snailfreak", "0 0 8");
    Play("spawn Snooplian 0 0 4\nuntil PlayerInventory.amountHealth == 95 10");
}

TEST_F(CreatureTemplatesTest, ASporeHurtsOnceByItsThrowersDamageAndCanBeSteppedRound) {
    for (const float aside : {0.0F, 1.2F}) {
        Meet("Demonspore", "0 0 7");
        Play("call Demonspor.SetHPAndDamage 1000 12");
        // With its reach set to 0 after the first spore, the boss throws no other, so the loss can
        // come from this one alone: 100 - 12 = 88.
        Play("set Demonspore.localRotation.y 180\nuntil count(Hazard) == 1 1.2\nset Demonspor.maxDistance 0");
        StepTo(aside, 0);
        Play("wait 4");
        ExpectHealth(aside > 0 ? 100 : 88);
        Play("wait 8");
        EXPECT_EQ(Spores(), 0);
    }
}

TEST_F(CreatureTemplatesTest, TheBossThrowsFourSporesThenEightAndThreeCrawlersAndDiesOnce) {
    Meet("Demonspore", "0 0 9");
    Play("set Demonspore.localRotation.y 180\nwait 1.3");
    EXPECT_EQ(Spores(), 1);
    // Those that miss fly on for longer than this.
    int thrown = 1;
    // One spore is out after 1.3 s and another follows in each 2.7 s, which makes four. Moving
    // aside keeps the player out of their way.
    for (const float aside : {3.0F, -3.0F, 0.0F}) {
        StepTo(aside, 1);
        Play("wait 2.7");
        EXPECT_EQ(Spores(), ++thrown);
    }
    StepTo(3, 1);
    Play("wait 3.4\nexpect count(Snailfreak) == 0");
    // Earlier spores may still be flying, so the volley is counted as a difference. The eight
    // spores and the three crawlers come within the same 0.4 s.
    const int before = Spores();
    Play("wait 0.4\nexpect count(Snailfreak) == 3");
    EXPECT_EQ(Spores(), before + 8);

    Play(R"(set Demonspor.HP 0
            wait 1
            expect Demonspore.active == false)");
    EXPECT_NE(GetWorld().FindByName("Effects/Demonspore Death"), nullptr);
    Play(R"(wait 7.5
            expect PlayerStats.amountEnemiesKilled == 1
            expect events["Kill_Enemy"] == 1
            expect count(Snailfreak) == 3)");
    EXPECT_EQ(GetWorld().FindByName("Effects/Demonspore Death"), nullptr);
}

}  // namespace
}  // namespace game
