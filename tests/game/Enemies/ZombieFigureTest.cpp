/*
 * Checks that the zombies' animation agrees with the game: swings with the damage they do, planted
 * feet with the walking speed, kneeling with the inactive state. The first two tests place their
 * zombie with Meet and set the animator's parameters afterwards, because Meet loads the room anew.
 * Poses are read from named bones once a script has advanced the frames. The last test compares
 * the bodies and poses of a whole crowd.
 */
#include <algorithm>
#include <set>

#include "game/Enemies/Zombie.h"
#include "support/GameTest.h"

namespace game {
namespace {

class ZombieFigureTest : public GameTest {
protected:
    /// A zombie faces the player's back from that far.
    void Meet(std::string_view machine, float distance) {
        Play("load \"Test Room\"\n spawn Zombie 0 0 {}\n set Zombie:Animator.machine \"Zombie/{}\"",
             -distance, machine);
    }
};

TEST_F(ZombieFigureTest, EverySwingStrikesOnceUntilThePlayerIsDead) {
    struct Case {
        std::string_view machine;
        float distance;
        bool crouching;
        float pace;
    };
    // The two machines have all three attacks. 0.65 is body to body, and 1.3 the edge of the attack.
    for (const Case& each : {Case{"Shambler", 1.3F, false, 1}, Case{"Shambler", 1.3F, true, 1.8F},
                             Case{"Shambler", 0.65F, false, 1.8F}, Case{"Shambler", 0.65F, true, 1},
                             Case{"Mauler", 1.3F, false, 1.8F}, Case{"Mauler", 1.3F, true, 1},
                             Case{"Mauler", 0.65F, false, 1}, Case{"Mauler", 0.65F, true, 1.8F}}) {
        SCOPED_TRACE(fmt::format("{} at {}, crouching: {}", each.machine, each.distance, each.crouching));
        Reinstall();
        Meet(each.machine, each.distance);
        Play("call Zombie:Animator.SetFloat \"Attack Speed\" {}", each.pace);
        if (each.crouching) Play("tap \"Crouch Button\"");
        // The two counts pin the damage from both sides: 40 health is left when the fifth swing
        // sounds, and death comes when seven have sounded. A swing that missed, or struck twice,
        // would shift one of these figures.
        Play("until Zombie.attackSound.plays == 5 8\n expect PlayerInventory.amountHealth == 40");
        Play("until PlayerController.deathState == true 5\n expect Zombie.attackSound.plays == 7");
    }
}

TEST_F(ZombieFigureTest, APlantedFootKeepsUpWithTheGround) {
    constexpr Vec3 ankleOnShin{0, -0.372F, 0};
    constexpr float plantedHeight = 0.105F;
    constexpr float framesPerSecond = 60;
    for (const auto& [machine, speed] : {std::pair{"Shambler", 1.2F}, std::pair{"Limper", 1.2F},
                                         std::pair{"Stalker", 1.7F}, std::pair{"Shambler", 2.2F}}) {
        Meet(machine, 14);
        Play("call Zombie:Animator.SetFloat \"Movement Speed\" {}\n wait 0.5", speed);
        const auto ankle = [&] {
            // Taken relative to the zombie, a planted ankle slides backwards as fast as the body
            // advances; in world space it would hardly move.
            return Object("Left Shin").WorldPose().Apply(ankleOnShin) - Object("Zombie").Position();
        };
        std::vector<float> speeds;
        for (int frame = 0; frame < 120; ++frame) {
            const Vec3 before = ankle();
            Play("frames 1");
            // The zombie walks towards +z, so a planted ankle loses z. At 1.2 m/s it should lose
            // 0.02 m in a frame, and 0.02 * 60 gives 1.2 again; the check below then accepts 1.08
            // to 1.32.
            if (before.y < plantedHeight) speeds.push_back((before.z - ankle().z) * framesPerSecond);
        }
        // The median, since a foot is that low for a moment before it lands too.
        ASSERT_FALSE(speeds.empty());
        std::ranges::sort(speeds);
        EXPECT_NEAR(speeds[speeds.size() / 2], speed, speed / 10) << machine;
    }
}

TEST_F(ZombieFigureTest, AFeederKneelsUntilThePlayerIsNearAndThenWakes) {
    Play("load \"Test Room\"\n spawn \"Feeding Zombie\" 0 0 6\n wait 2\n expect Zombie.activeState == false");
    EXPECT_LT(Object("Bones/Head").Position().y, 1.0F);
    // The zombie stands 6 m away, so raising its distance to 8 makes the player near without
    // moving either of them.
    Play("set Zombie.startMoveDistance 8\n until Zombie.activeState == true 2");
    EXPECT_GT(Object("Bones/Head").Position().y, 1.4F);
}

TEST_F(ZombieFigureTest, ACrowdHasItsOwnBodiesAndIsNotInStep) {
    constexpr std::size_t bodies = 52;
    Play("load \"Zombie Line-up\"\n wait 0.5");
    std::set<const Model*> models;
    std::set<long> leanings;
    for (std::size_t i = 0; i < bodies; ++i) {
        const Model& model = *Object(fmt::format("Zombie {}/Body", i)).Get<MeshRenderer>().GetModel();
        models.insert(&model);
        EXPECT_EQ(model.meshes.size(), 1U) << i;
        EXPECT_LE(model.TriangleCount(), 1100U) << i;
        // Rounding after the factor of 200 sorts the heads' sideways offsets into steps of 0.005:
        // 0.012 becomes 2 and 0.021 becomes 4. Zombies in step would share a few values, while a
        // crowd out of step spreads over many.
        leanings.insert(std::lround(Object(fmt::format("Zombie {}/Bones/Head", i)).LocalPosition().x * 200));
    }
    // The set holds addresses, so it reaches 52 only if no two zombies share a model.
    EXPECT_EQ(models.size(), bodies);
    EXPECT_GT(leanings.size(), 8U);
}

}  // namespace
}  // namespace game
