/*
 * Bakes a navigation mesh for a small scene, loads the scene into a world with physics and
 * navigation, and lets agents walk over it. BakeYard writes and bakes the scene, Load also loads
 * it, and Run advances the world frame by frame with a check after each one. Some tests ask for
 * paths directly or compare the baked bytes without running a frame. Objects are found by the
 * names that the YAML gives them, and positions are judged with small tolerances.
 */
#include "engine/navigation/Navigation.h"

#include "bake/Project.h"
#include "bake/navigation/BakeNavigation.h"
#include "engine/navigation/NavigationAgent.h"
#include "engine/navigation/NavigationModule.h"
#include "engine/physics/PhysicsModule.h"
#include "game/Layers.h"
#include "support/Stage.h"

namespace bake {
namespace {

const std::vector<Step> steps{{"navigation", Stage::levels, "scenes", BakeNavigation, {}}};

// The box is 1 high with its centre at -0.5, so its top is the ground at y = 0. It reaches 25 to
// each side.
const std::string floorYaml = "- {name: Floor, BoxCollider: {size: [50, 1, 50], center: [0, -0.5, 0]}}\n";
/// Right across the floor at z = 0, with a doorway of 1 m at x = 5.
const std::string wallYaml = R"(
- {name: Left, position: [-10.25, 1.5, 0], BoxCollider: {size: [29.5, 3, 0.2]}}
- {name: Right, position: [15.25, 1.5, 0], BoxCollider: {size: [19.5, 3, 0.2]}}
- {name: Lintel, position: [5, 2.5, 0], BoxCollider: {size: [1, 1, 0.2]}}
)";

// The extra fields go inside the braces of the NavigationAgent. When there are none, a lift of 0
// takes their place.
std::string Agent(std::string_view name, Vec3 from, Vec3 to, std::string_view more = "") {
    return fmt::format(
        "- {{name: {}, layer: 8, position: [{}, {}, {}], NavigationAgent: "
        "{{speed: 3, destination: [{}, {}, {}], {}}}}}\n",
        name, from.x, from.y, from.z, to.x, to.y, to.z, more.empty() ? "lift: 0" : more);
}

class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        // Reads the project's baked folder directly, so a test can bake a scene, or spoil a baked
        // file, after the world is set up.
        world.services.Add<Assets>(world, std::vector{ContentFolder::Loose(project.In("baked"))});
        world.services.Add<Scenes>(world);
        AddPhysics(world);
        AddNavigation(world);
        world.Use<Navigation>().SetGroundLayers(game::layers::solid);
    }

    void BakeYard(const std::string& objects) {
        project.Write("content/scenes/Yard.yaml", objects);
        project.BakeWell();
    }

    void Load(const std::string& objects) {
        BakeYard(objects);
        world.Use<Scenes>().LoadNow("Yard");
    }

    void Run(
        float seconds, const std::function<void()>& check = [] {}) {
        // Stops at the first failure, so that a check that fails in one frame does not fail again
        // in all that follow.
        for (float time = 0; time < seconds && !HasFailure(); time += frameSeconds) {
            world.RunFrame(frameSeconds);
            check();
        }
    }

    // The result is not tested for null, so the name must belong to an object of the loaded scene.
    SceneObject& Object(std::string_view name) const { return *FindForScript(world, name); }
    Vec3 At(std::string_view name) const { return Object(name).Position(); }
    float Apart(std::string_view name, Vec3 point) const { return glm::distance(At(name), point); }
    std::vector<Vec3> Path(Vec3 from, Vec3 to) const { return world.Use<Navigation>().FindPath(from, to); }

    LogRecord log;
    // Declared before the world, so the temporary folder is still there while the world is
    // destroyed.
    Project project{steps};
    World world{1};
    float frameSeconds = 1.0F / 60.0F;
};

TEST_F(NavigationTest, AnAgentWalksRoundAnObstacleAndStopsShort) {
    Load(floorYaml + "- {name: Block, rotation: [0, 90, 0], BoxCollider: {size: [2, 4, 6]}}\n" +
         Agent("Walker", {0, 0, -5}, {0, 0, 5}, "stoppingDistance: 1"));
    // Turned by 90, the block covers x from -3 to 3 and z from -1 to 1. The agent must be clear of
    // it by 0.1 on at least one axis in each frame.
    Run(5, [&] { EXPECT_TRUE(std::abs(At("Walker").x) > 3.1F || std::abs(At("Walker").z) > 1.1F); });
    EXPECT_NEAR(Apart("Walker", {0, 0, 5}), 1, 0.05F);
    EXPECT_GT(glm::dot(Object("Walker").Forward(), Direction(Vec3(0, 0, 5) - At("Walker"))), 0.99F);
}

TEST_F(NavigationTest, PathsLeadThroughADoorwayOrAsNearAsTheyCan) {
    Load(floorYaml + wallYaml + "- {name: Tower, position: [-12, 0, -12], BoxCollider: {size: [4, 4, 4]}}");
    const std::vector<Vec3> through = Path({-5, 0.8F, -5}, {-5, 0, 5});
    ASSERT_GE(through.size(), 3U);
    // Both ends lie at x = -5, so a first turn near x = 5 shows that the path goes round by the
    // doorway.
    EXPECT_LT(glm::distance(through[1], Vec3(5, 0, 0)), 0.8F);
    EXPECT_LT(glm::distance(through.back(), Vec3(-5, 0, 5)), 0.15F);

    const std::vector<Vec3> toRoof = Path({0, 0, -5}, {-13, 2, -12});
    ASSERT_FALSE(toRoof.empty());
    // The roof cannot be reached. The tower's side at x = -14 is the nearest to the goal, so the
    // path ends on the ground just beyond it.
    EXPECT_LT(glm::distance(toRoof.back(), Vec3(-14.4F, 0, -12)), 0.4F);
    // A start far off the floor gives no path at all, unlike a goal that is out of reach.
    EXPECT_TRUE(Path({90, 0, 0}, {0, 0, 5}).empty());
}

TEST_F(NavigationTest, AShutDoorHoldsACrowdEvenInLongFramesAndAnOpenOneLetsItThrough) {
    std::string scene = floorYaml + wallYaml +
                        "- {name: Door, position: [5, 1, 0], BoxCollider: {size: [1, 2, 0.04]}, "
                        "NavigationObstacle: {}}\n";
    const std::array names{"A", "B", "C", "D", "E", "F"};
    float x = 0;
    // Moves x on before using it, so the six agents start at 1.5, 3 and so on up to 9.
    for (const char* name : names) scene += Agent(name, {x += 1.5F, 0, -4}, {5, 0, 12});
    Load(scene);

    // At a speed of 3, a frame of a third of a second is a step of 1 m, far more than the door's
    // 0.04. The crowd must not jump through it.
    for (const float seconds : {1.0F / 60, 1.0F / 3}) {
        frameSeconds = seconds;
        Run(4, [&] {
            for (const char* name : names) EXPECT_LT(At(name).z, -0.3F);
        });
    }
    frameSeconds = 1.0F / 60;
    // Lifts the door's lower edge to 2, level with the lintel, which frees the doorway without
    // removing the door.
    Object("Door").SetPosition({5, 3, 0});
    Run(12);
    // All six share one goal and cannot stand on the same spot, hence the wide limit.
    for (const char* name : names) EXPECT_LT(Apart(name, {5, 0, 12}), 2) << name;
}

TEST_F(NavigationTest, AgentsPassEachOtherAndKeepOffABody) {
    Load(floorYaml + Agent("North", {0, 0, -5}, {0, 0, 5}) + Agent("South", {0, 0, 3}, {0, 0, -5}) +
         Agent("Sleeper", {0, 0, 1}, {9, 0, 9}, "stopped: true") +
         "- {name: Body, layer: 3, position: [0, 0.8, 5], CharacterController: {radius: 0.3, height: 1.6}, "
         "NavigationObstacle: {}}");
    // North has to pass South, who comes towards it, and Sleeper, who stands in the way at z = 1.
    Run(7, [&] {
        EXPECT_GT(Apart("North", At("South")), 0.65F);
        EXPECT_GT(Apart("North", At("Sleeper")), 0.65F);
    });
    // The body stands exactly on North's goal, so North has to stop at the distance that it keeps
    // from others.
    EXPECT_NEAR(Apart("North", {0, 0, 5}), 0.65F, 0.03F);
    EXPECT_LT(Apart("South", {0, 0, -5}), 0.05F);
    // Sleeper has a destination but is stopped, and may not be pushed aside by those who pass.
    EXPECT_LT(Apart("Sleeper", {0, 0, 1}), 0.001F);
}

TEST_F(NavigationTest, FeetFollowARamp) {
    Load(floorYaml +
         "- {name: Ramp, rotation: [-20, 0, 0], BoxCollider: {size: [4, 1, 20], center: [0, -0.5, 0]}}\n" +
         Agent("Walker", {0, 1.5F, -4}, {0, 2.9F, 8}, "lift: 0.5"));
    Run(5, [&] {
        // The ramp's surface passes through the origin and rises towards positive z; before that
        // the flat floor lies above it. At z = 8 the ground is 8 * tan(20) = 2.9, and the lift
        // adds 0.5.
        const float ground = std::max(At("Walker").z, 0.0F) * std::tan(glm::radians(20.0F));
        EXPECT_NEAR(At("Walker").y, ground + 0.5F, 0.06F);
    });
    EXPECT_NEAR(At("Walker").z, 8, 0.05F);
}

TEST_F(NavigationTest, AMovedAgentGoesOnFromThereOrStandsOffTheMesh) {
    Load(floorYaml + wallYaml + Agent("Walker", {-20, 0, -20}, {-5, 0, 5}));
    Run(1);
    Object("Walker").SetPosition({70, 4, 0});
    Run(1);
    // Off the mesh the agent keeps the exact place it was given, height included.
    EXPECT_EQ(At("Walker"), Vec3(70, 4, 0));
    // This is beyond the wall and 3 m from the goal. At a speed of 3 that takes a second if the
    // agent plans anew from here.
    Object("Walker").SetPosition({-5, 0, 8});
    Run(1.8F);
    EXPECT_LT(Apart("Walker", {-5, 0, 5}), 0.05F);
}

TEST_F(NavigationTest, WithoutAMeshAgentsStandStill) {
    // There is no floor or other collider here for a mesh to be made from.
    Load(Agent("Walker", {1, 2, 3}, {0, 0, 5}));
    Run(1);
    EXPECT_EQ(At("Walker"), Vec3(1, 2, 3));
}

TEST_F(NavigationTest, ADamagedMeshIsReportedOnceAndNotUsed) {
    BakeYard(floorYaml + Agent("Walker", {1, 0, 3}, {0, 0, 9}));
    const std::string file = "baked/navigation/Yard.mesh";
    const std::string sound = project.Read(file);
    std::string flipped = sound;
    flipped[sound.size() / 2] ^= 1;
    // One changed bit, a file cut in half and an empty file must each be recognised before the
    // mesh is used.
    for (const std::string& bytes : {flipped, sound.substr(0, sound.size() / 2), std::string()}) {
        project.Write(file, bytes);
        world.Use<Scenes>().LoadNow("Yard");
        Run(1);
        EXPECT_EQ(At("Walker"), Vec3(1, 0, 3));
    }
    // Three loads give three reports, although the world runs many frames after each.
    EXPECT_EQ(log.Count("Yard.mesh: the navigation mesh is damaged"), 3);
}

TEST_F(NavigationTest, OnlyWhatIsSolidAndStaysShapesTheMesh) {
    const auto meshWith = [&](std::string_view thing) {
        BakeYard(floorYaml + fmt::format("- {{name: Thing, position: [0, 0.5, 0], {}}}", thing));
        return project.Read("baked/navigation/Yard.mesh");
    };
    // The same object without a collider gives the bytes that the others are compared with.
    const std::string bare = meshWith("tag: Bare");
    // A trigger, an object on layer 9, a body that can move and an inactive object must leave the
    // mesh as it was, byte for byte.
    for (const char* passing : {"BoxCollider: {trigger: true}", "BoxCollider: {}, layer: 9",
                                "BoxCollider: {}, RigidBody: {}", "BoxCollider: {}, active: false"})
        EXPECT_TRUE(meshWith(passing) == bare) << passing;
    for (const char* solid : {"BoxCollider: {}", "SphereCollider: {}", "CapsuleCollider: {along: x}"})
        EXPECT_FALSE(meshWith(solid) == bare) << solid;
}

}  // namespace
}  // namespace bake
