/*
 * Walks a capsule over stairs, ramps, ledges, walls and hills at 5, 30 and 120 frames a second,
 * and expects the same places at each rate. LoadOnFloor builds a scene from obstacles made by
 * Block and Ramp. Walk then moves the body in two steps a frame, down and sideways. The body comes
 * to rest `skin` away from what it touches, so that distance is part of the expected places.
 */
#include "PhysicsStage.h"
#include "engine/physics/CharacterController.h"

namespace engine {
namespace {

/// Its parameter is the number of frames a second.
class CharacterTest : public PhysicsStage, public ::testing::WithParamInterface<int> {
protected:
    static constexpr float pace = 3.5F;
    static constexpr float skin = 0.02F;

    CharacterTest() { frameSeconds = 1.0F / static_cast<float>(GetParam()); }

    /// The body's origin is at its feet.
    void LoadOnFloor(const std::string& obstacles) {
        LoadScene(obstacles + R"(
- {name: Floor, position: [0, -0.5, 0], BoxCollider: {size: [200, 1, 200]}}
- {name: Body, CharacterController: {radius: 0.3, height: 1.6, center: [0, 0.8, 0]}}
)");
    }

    /// A box with its near face at `z`, reaching 20 m on and 50 m to each side.
    static std::string Block(float z, float bottom, float top) {
        return fmt::format("- {{name: Block, position: [0, {}, {}], BoxCollider: {{size: [100, {}, 20]}}}}\n",
                           (bottom + top) / 2, z + 10, top - bottom);
    }

    // The top of the box passes through the floor's level at z = 1 and rises from there. The box
    // begins 1 m earlier, so its lower end is buried in the floor.
    static std::string Ramp(int degrees) {
        return fmt::format(
            "- {{name: Ramp, position: [0, 0, 1], rotation: [{}, 0, 0], "
            "BoxCollider: {{size: [20, 1, 30], center: [0, -0.5, 14]}}}}\n",
            -degrees);
    }

    CharacterController& Body() { return Get<CharacterController>("Body"); }
    Vec3 Feet() { return Object("Body").Position(); }

    /// Falls a little and then goes sideways in each frame. Returns how many frames ended in the air.
    int Walk(Vec3 direction, float seconds) {
        int airborne = 0;
        for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
            RunFrames();
            // The fall comes first and the support is asked for after the sideways move, so a step
            // over an edge counts as airborne unless the body is kept on the ground.
            Body().Move(-axis::up * frameSeconds);
            if (direction != Vec3(0)) Body().Move(direction * pace * frameSeconds);
            if (!Body().IsSupported()) ++airborne;
        }
        return airborne;
    }
};

INSTANTIATE_TEST_SUITE_P(, CharacterTest, ::testing::Values(5, 30, 120), ::testing::PrintToStringParamName());

TEST_P(CharacterTest, ItKeepsItsPaceAndItsFeetOnTheGroundUpAndDownStairsAndSlopes) {
    std::string stairs;
    // Each step is 0.2 higher and begins 0.28 further on than the last, so eight of them end at
    // 1.6.
    for (const float step : {0.0F, 1.0F, 2.0F, 3.0F, 4.0F, 5.0F, 6.0F, 7.0F})
        stairs += Block(1 + 0.28F * step, 0, 0.2F * (step + 1));
    // Two seconds at 3.5 m/s lead to z = 7, which is 6 m beyond the foot of a ramp. At 45 degrees
    // that is 6 m up, and the round foot of the capsule stands (0.3 + 0.02) * (1.414 - 1) = 0.13
    // higher still.
    const std::vector<std::pair<std::string, float>> climbs{
        {"", 0}, {stairs, 1.6F}, {Block(1, 0, 0.3F), 0.3F}, {Ramp(20), 2.2F}, {Ramp(45), 6.13F}};
    for (const auto& [obstacles, height] : climbs) {
        SCOPED_TRACE(obstacles);
        LoadOnFloor(obstacles);
        EXPECT_EQ(Walk(axis::forward, 2), 0);
        EXPECT_TRUE(Near(Feet(), {0, height + skin, 7}, 0.05F));
        EXPECT_NEAR(Body().Speed(), pace, 0.01F);

        const Vec3 top = Feet();
        // Standing still on a slope must not let the body slide down.
        Walk(Vec3(0), 1);
        EXPECT_TRUE(Near(Feet(), top));
        EXPECT_EQ(Body().Speed(), 0);

        EXPECT_EQ(Walk(-axis::forward, 2), 0);
        EXPECT_TRUE(Near(Feet(), {0, skin, 0}, 0.05F));
    }
}

TEST_P(CharacterTest, WallsLedgesSteepSlopesAndLowRoofsStopItAndLetItSlideAlong) {
    // These lie just beyond what can be climbed above: a ledge of 0.35 against 0.3, a ramp of 55
    // degrees against 45, and a roof at 1.5 over a body of 1.6.
    for (const std::string& obstacle :
         {Block(1, 0, 3), Block(1, 0, 0.35F), Block(1, 1.5F, 3), Ramp(55), Ramp(80)}) {
        SCOPED_TRACE(obstacle);
        LoadOnFloor(obstacle);
        Walk(axis::forward, 2);
        // An upright face stops the body at 1 - 0.3 - 0.02 = 0.68. The round foot gets a little
        // further at a ramp, to about 0.83 at 55 degrees, so the tolerance is wide.
        EXPECT_TRUE(Near(Feet(), {0, skin, 0.75F}, 0.1F));
        EXPECT_LT(Body().Speed(), 0.1F);

        const Vec3 stopped = Feet();
        // Only the part along the obstacle is left: 0.6 * 3.5 * 2 = 4.2 m to the right.
        EXPECT_EQ(Walk({0.6F, 0, 0.8F}, 2), 0);
        EXPECT_TRUE(Near(Feet(), stopped + axis::right * 4.2F, 0.05F));
    }
}

TEST_P(CharacterTest, ItComesToRestInACorner) {
    LoadOnFloor(R"(
- {name: Left, position: [0, 1, 3], rotation: [0, 25, 0], BoxCollider: {size: [0.01, 4, 10]}}
- {name: Right, position: [0, 1, 3], rotation: [0, -25, 0], BoxCollider: {size: [0.01, 4, 10]}})");
    // The walls cross at z = 3, each 25 degrees off the way ahead. The centre has to stay 0.3 +
    // 0.02 + 0.005 from the middle of both, which is 0.325 / sin 25 = 0.77 before the crossing.
    Walk({0.1F, 0, 1}, 2);
    EXPECT_TRUE(Near(Feet(), {0, skin, 2.23F}, 0.02F));
    EXPECT_LT(Body().Speed(), 0.1F);
}

TEST_P(CharacterTest, NeitherAJumpNorADropIsSnappedToTheGround) {
    LoadOnFloor(Block(-19, 0, 2));
    Object("Body").SetPosition({0, 2, 0});
    Walk(Vec3(0), 0.2F);
    Body().Move(axis::up * 0.05F);
    // A sideways move close above the ground would be pulled down if the body were snapped to it
    // after a jump.
    Body().Move(axis::right * 0.05F);
    EXPECT_NEAR(Feet().y, 2.05F + skin, 0.002F);

    EXPECT_GT(Walk(axis::forward, 1), 0);
    // The block ends at z = 1. The fall is 1 m/s and takes less than the whole second, so the body
    // is still above 1 unless it was snapped to the floor.
    EXPECT_GT(Feet().y, 1);
}

TEST_P(CharacterTest, ItFitsUnderARoofWhenShortAndIsPushedOutWhenItGrows) {
    LoadOnFloor(Block(1, 1.2F, 3));
    Body().SetHeight(1);
    // The centre moves with the height, so that the feet stay at the body's origin.
    Body().SetCenter({0, 0.5F, 0});
    Walk(axis::forward, 2);
    EXPECT_TRUE(Near(Feet(), {0, skin, 7}, 0.01F));

    // The edge of the roof is at z = 1, within the body's radius of 0.3. Growing puts the head
    // into it, and the way out leads back to 0.68.
    Object("Body").SetPosition({0, skin, 0.9F});
    Body().SetHeight(1.6F);
    Body().SetCenter({0, 0.8F, 0});
    Walk(Vec3(0), 0.2F);
    EXPECT_TRUE(Near(Feet(), {0, skin, 0.68F}, 0.01F));
}

TEST_P(CharacterTest, ManyMovesAFrameNeverGetItOutOfAPenOnHills) {
    WriteTerrain("Hills", 20, Hills);
    LoadScene(R"(
- {name: Ground, MeshCollider: {model: Hills}}
- {name: Fence, position: [0, 0, 5], BoxCollider: {size: [11, 40, 0.01]}}
- {name: Fence, position: [0, 0, -5], BoxCollider: {size: [11, 40, 0.01]}}
- {name: Fence, position: [5, 0, 0], BoxCollider: {size: [0.01, 40, 11]}}
- {name: Fence, position: [-5, 0, 0], BoxCollider: {size: [0.01, 40, 11]}}
- {name: Trunk, position: [2, 0, 2], rotation: [20, 0, 0], CapsuleCollider: {height: 9}}
- {name: Rock, position: [-2, 0, 1], rotation: [20, 30, 40], BoxCollider: {size: [2, 2, 2]}}
- {name: Body, position: [0, 3, -2], CharacterController: {radius: 0.3, height: 1.6}, layer: 3}
)");
    // Seeded by the frame rate, so a failure comes back in the next run.
    Random dice(static_cast<std::uint64_t>(GetParam()));
    for (int move = 0; move < 3000; ++move) {
        const Vec3 motion{dice.Between(-1, 1), dice.Between(-1, 0.4F), dice.Between(-1, 1)};
        // At 5 frames a second a move is up to 3 m along an axis, far more than the fences are
        // thick.
        Body().Move(motion * 15.0F * frameSeconds);
        const Vec3 at = Feet();
        const Vec3 core = axis::up * 0.5F;
        // The centres of the two round ends are 0.5 from the middle, which with the radius of 0.3
        // makes the height of 1.6. The body is on layer 3 and only layer 0 is asked, so it does
        // not find itself.
        ASSERT_FALSE(GetPhysics().OverlapsCapsule(at - core, at + core, 0.3F, {0})) << move << ToText(at);
        ASSERT_LT(std::max(std::abs(at.x), std::abs(at.z)), 5) << move;
        ASSERT_GT(at.y, Hills({at.x, at.z})) << move;
    }
}

}  // namespace
}  // namespace engine
