/*
 * Asks rays, swept spheres and overlaps about colliders whose places follow from simple sums. The
 * tests load a scene and query it at once, without running a frame. The first casts at one shape
 * after another, the next two deal with layers, triggers and changes between questions, and the
 * last reads and writes a layer mask as text.
 */
#include "PhysicsStage.h"
#include "engine/physics/Colliders.h"

namespace engine {
namespace {

using QueryTest = PhysicsStage;

TEST_F(QueryTest, RaysAndSpheresFindEachShapeWhereItsObjectPutsIt) {
    WriteTerrain("Ramp", 4, [](Vec2 at) { return at.y; });
    struct Case {
        const char* object;
        float distance;
        Vec3 normal;
    };
    const Vec3 back = -axis::forward;
    // The distances are worked out from z = 10. The second box is 2 * 3 = 6 long and turned to lie
    // along z, so its face is at 7. The sphere grows by the largest scale, to a radius of 2. The
    // ramp is moved by 1 and meets the ray at 11, where doubling its height has tilted the normal
    // to (0, 1, -2).
    for (const Case& each : std::initializer_list<Case>{
             {"BoxCollider: {size: [1, 1, 2], center: [0, 0, 1]}", 10, back},
             {"BoxCollider: {size: [2, 1, 1]}, rotation: [0, 90, 0], scale: [3, 1, 1]", 7, back},
             {"SphereCollider: {radius: 1}, scale: [1, 2, 1]", 8, back},
             {"CapsuleCollider: {radius: 0.5, height: 4}", 9.5F, back},
             {"CapsuleCollider: {radius: 0.5, height: 4, along: z}", 8, back},
             {"MeshCollider: {model: Ramp, center: [0, 0, 1]}, scale: [1, 2, 1]", 11,
              Direction(Vec3(0, 1, -2))},
             {"BoxCollider: {trigger: true}", 9.5F, back},
         }) {
        SCOPED_TRACE(each.object);
        LoadScene(fmt::format("- {{name: Thing, position: [0, 0, 10], {}}}", each.object));

        // The direction is 5 long, and must not stretch the distances.
        const std::optional<Hit> ray = GetPhysics().CastRay(Vec3(0), {0, 0, 5}, 20, {0});
        ASSERT_TRUE(ray);
        EXPECT_EQ(ray->collider->Name(), "Thing");
        EXPECT_TRUE(Near(ray->point, {0, 0, each.distance}));
        EXPECT_TRUE(Near(ray->normal, each.normal));
        // The first line ends 0.01 before the surface, and the second passes 10 m to the side.
        EXPECT_FALSE(GetPhysics().CastLine(Vec3(0), {0, 0, each.distance - 0.01F}, {0}));
        EXPECT_FALSE(GetPhysics().CastLine(Vec3(0), {15, 0, 15}, {0}));

        const std::optional<Hit> sphere = GetPhysics().CastSphere(Vec3(0), 0.25F, axis::forward, 20, {0});
        ASSERT_TRUE(sphere);
        // The centre stops 0.25 from the surface, measured along the normal. Head on that is 0.25
        // sooner, and on the ramp 0.25 / 0.894 = 0.28 sooner. The normal's z is negative, so
        // adding shortens the way.
        EXPECT_NEAR(sphere->distance, each.distance + 0.25F / each.normal.z, 0.002F);
    }
}

TEST_F(QueryTest, ARayTakesTheNearestOfItsLayersButNotWhatItStartsIn) {
    // Around and Ball both enclose the origin, where the rays start, so neither may be the answer.
    LoadScene(R"(
- {name: Around, BoxCollider: {}}
- {name: Ball, SphereCollider: {radius: 1}}
- {name: Far, position: [0, 0, 9], BoxCollider: {}}
- {name: Used, layer: 2, position: [0, 0, 3], BoxCollider: {}}
- {name: Volume, position: [0, 0, 6], BoxCollider: {trigger: true}}
)");
    const auto first = [&](LayerMask layers, TriggerVolumes volumes = TriggerVolumes::hit) {
        const std::optional<Hit> hit = GetPhysics().CastRay(Vec3(0), axis::forward, 20, layers, volumes);
        return hit ? hit->collider->Name() : "";
    };
    EXPECT_EQ(first({0, 2}), "Used");
    EXPECT_EQ(first({0}), "Volume");
    EXPECT_EQ(first({0}, TriggerVolumes::ignore), "Far");
    EXPECT_EQ(first({5}), "");
    // A ray without a direction hits nothing, whatever its layers.
    EXPECT_FALSE(GetPhysics().CastRay(Vec3(0), Vec3(0), 20, LayerMask::All()));
    // Unlike a ray, a sphere does find the shape it starts in.
    EXPECT_EQ(GetPhysics().CastSphere({0, 0, 3}, 0.1F, axis::forward, 20, {0, 2}).value().collider->Name(),
              "Used");
}

TEST_F(QueryTest, OverlapsSeeSolidsAsTheyStandAtThatMoment) {
    LoadScene("- {name: Parent, children: [{name: Box, BoxCollider: {}}]}");
    auto& box = Get<BoxCollider>("Box");
    const auto at = [&](float x, int layer = 0) {
        return GetPhysics().OverlapsSphere({x, 0, 0}, 0.2F, {layer});
    };
    // The box reaches 0.5 and the sphere adds 0.2, so they part at 0.7.
    EXPECT_TRUE(at(0) && at(0.69F) && !at(0.71F));
    // The nearest corner is at (0.5, 0.5). From 0.6 on the diagonal it is 0.14 away, within the
    // radius, and from 0.7 it is 0.28.
    EXPECT_TRUE(GetPhysics().OverlapsCapsule({3, 3, 0}, {0.6F, 0.6F, 0}, 0.2F, {0}));
    EXPECT_FALSE(GetPhysics().OverlapsCapsule({3, 3, 0}, {0.7F, 0.7F, 0}, 0.2F, {0}));

    Object("Parent").SetPosition({10, 0, 0});
    EXPECT_TRUE(at(10) && !at(0));
    Object("Parent").SetLocalScale(Vec3(4));
    // The parent's scale makes the box 4 wide, from 8 to 12. Halving its own size then leaves 9 to
    // 11, out of reach of a sphere at 12.
    EXPECT_TRUE(at(12));
    box.SetSize(Vec3(0.5F));
    EXPECT_TRUE(at(11) && !at(12));
    Object("Box").SetLayer(2);
    EXPECT_TRUE(at(10, 2) && !at(10));
    box.SetTrigger(true);
    EXPECT_FALSE(at(10, 2));
    // It is made solid again first, so that being disabled is the only reason left for not finding
    // it.
    box.SetTrigger(false);
    box.SetEnabled(false);
    EXPECT_FALSE(at(10, 2));
}

TEST_F(QueryTest, ALayerMaskIsWrittenAsAListOfLayers) {
    // The layers come back in rising order, however they were written.
    EXPECT_EQ(ToText(ReadAs<LayerMask>(Node::Parse("[31, 0, 12]", "mask")).ToValue()), "[0, 12, 31]");
    EXPECT_EQ(FailureOf([] { ReadAs<LayerMask>(Node::Parse("[32]", "mask")); }),
              "mask:1: layers are 0 to 31, not 32");
}

}  // namespace
}  // namespace engine
