/*
 * Loads small scenes written as text, lets simulated time pass with RunFor, and then checks where
 * the bodies ended up and whether they sleep. The cases cover landing on terrain, repeatable
 * falls, waking, layers, and forces with drag. The fixture makes one frame last one physics step,
 * which the worked speeds below rely on.
 */
#include "PhysicsStage.h"
#include "engine/physics/RigidBody.h"

namespace engine {
namespace {

class RigidBodyTest : public PhysicsStage {
protected:
    RigidBodyTest() { frameSeconds = Clock::physicsStep; }

    /// Forty small things at all angles, `spacing` apart and up to 16 m above the hills.
    void LoadRain(float spacing) {
        WriteTerrain("Hills", 40, Hills);
        constexpr std::array sizes{"[0.03, 0.01, 0.08]", "[0.09, 0.004, 0.05]", "[0.04, 0.04, 0.8]",
                                   "[0.2, 0.1, 0.3]"};
        std::string scene = "- {name: Ground, MeshCollider: {model: Hills}}\n";
        for (std::size_t i = 0; i < 40; ++i) {
            // With a spacing of 3 the seven columns run from -9 to 9. With 0.05 they are only 0.3
            // m wide in all, so the things pile up on one another.
            const Vec2 at = Vec2(i % 7, i / 7) * spacing - 3 * spacing;
            scene += fmt::format(
                "- {{name: Item, position: [{}, {}, {}], rotation: [{}, {}, 0], RigidBody: {{mass: 0.3}}, "
                "BoxCollider: {{size: {}}}}}\n",
                at.x, Hills(at) + 1 + static_cast<float>(i) * 0.4F, at.y, i * 37, i * 91,
                sizes.at(i % sizes.size()));
        }
        LoadScene(scene);
    }

    // The box's underside lies at the crate's own origin and the shelf's top at height 0, so a
    // crate at rest has y = 0.
    static constexpr const char* crateOnShelf = R"(
- {name: Shelf, position: [0, -0.5, 0], BoxCollider: {size: [4, 1, 4]}}
- name: Crate
  layer: 9
  position: [0, 1, 0]
  RigidBody: {mass: 2}
  children: [{name: Form, layer: 9, position: [0, 0.25, 0], BoxCollider: {size: [0.5, 0.5, 0.5]}}]
)";
};

TEST_F(RigidBodyTest, SmallThingsLandOnTerrainAndFallAsleep) {
    LoadRain(3);
    RunFor(12);
    const std::vector<RigidBody*> items = world.Root().FindAllInTree<RigidBody>();
    ASSERT_EQ(items.size(), 40U);
    for (const RigidBody* item : items) {
        const Vec3 at = item->Object().Position();
        SCOPED_TRACE(ToText(at));
        EXPECT_TRUE(item->IsAsleep());
        // The ray starts inside the thing, so the first hit must be the ground and not its own
        // box. A 0.8 m stick standing on end would have its centre 0.4 m up, out of reach.
        const std::optional<Hit> ground = GetPhysics().CastRay(at, -axis::up, 0.2F, {0});
        EXPECT_TRUE(ground && ground->collider->Name() == "Ground");
    }
}

TEST_F(RigidBodyTest, AHeapFallsTheSameWayEachTime) {
    const auto fall = [&] {
        LoadRain(0.05F);
        RunFor(4);
        return world.Hash();
    };
    const std::string first = fall();
    // The same world is used again, so nothing left over from the fall before may change the hash.
    EXPECT_EQ(fall(), first);
    EXPECT_EQ(fall(), first);
}

TEST_F(RigidBodyTest, ASleeperWakesWhenItIsMovedOrLosesItsGround) {
    LoadScene(crateOnShelf);
    RunFor(4);
    EXPECT_TRUE(Get<RigidBody>("Crate").IsAsleep());
    EXPECT_TRUE(Near(Object("Crate").Position(), Vec3(0), 0.02F));

    Object("Crate").SetPosition({1, 2, 0});
    RunFor(4);
    EXPECT_TRUE(Near(Object("Crate").Position(), {1, 0, 0}, 0.05F));

    Object("Shelf").SetActive(false);
    // A second of free fall from rest is about 4.9 m; a crate that slept on would stay at 0.
    RunFor(1);
    EXPECT_NEAR(Object("Crate").Position().y, -5, 0.1F);
}

TEST_F(RigidBodyTest, ItFallsThroughLayersThatItDoesNotMeet) {
    GetPhysics().SetMeetings(std::array{LayerMeeting{9, {0}}});
    LoadScene(crateOnShelf);
    RunFor(4);
    EXPECT_NEAR(Object("Crate").Position().y, 0, 0.02F);
    // Layer 6 has no meeting with the shelf's layer, so the resting crate must wake and drop
    // through.
    Object("Crate").SetLayer(6);
    RunFor(1);
    EXPECT_LT(Object("Crate").Position().y, -4);
}

TEST_F(RigidBodyTest, ForcesDragAndTheKinematicSwitch) {
    LoadScene("- {name: Bone, RigidBody: {mass: 10, gravity: false, kinematic: true}, SphereCollider: {}}");
    auto& bone = Get<RigidBody>("Bone");
    bone.AddImpulse({10, 0, 0});
    RunFor(1);
    EXPECT_EQ(Object("Bone").Position(), Vec3(0));

    bone.SetKinematic(false);
    // The force acts for one step: 1000 / 10 * 0.02 = 2 m/s, hence 2 m after a second. Reaching 3
    // m would mean that the impulse given while kinematic had been kept.
    bone.AddForce({1000, 0, 0});
    RunFor(1);
    EXPECT_TRUE(Near(Object("Bone").Position(), {2, 0, 0}));

    bone.drag = 1;
    bone.SetGravity(true);
    RunFor(1);
    // Each of the 50 steps divides the speed by 1 + 1 * 0.02, which brings 2 m/s down to about
    // 0.74.
    EXPECT_NEAR(bone.Velocity().x, 2 / std::pow(1.02F, 50.0F), 0.001F);
    EXPECT_LT(bone.Velocity().y, -6);

    bone.SetKinematic(true);
    const Vec3 held = Object("Bone").Position();
    RunFor(1);
    EXPECT_EQ(Object("Bone").Position(), held);
}

}  // namespace
}  // namespace engine
