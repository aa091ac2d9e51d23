/*
 * Builds terrain, a barrier, scattered boxes and a row of rails over one small piece of land, and
 * probes the shapes by their facets or with rays. OnLand puts the recipe under test after the
 * shared land, and Built returns that last model. The expected numbers follow from the road, 6
 * wide and 40 long, and from the site beside it.
 */
#include <gmock/gmock.h>

#include "Built.h"
#include "bake/models/Occlusion.h"

namespace bake::models {
namespace {

/// A road at height 2 from (0, -20) to (0, 20), and a site that it touches.
Shape OnLand(const std::string& part) {
    return Built(R"(
let:
  land:
    area: [[-50, -50], [50, 50]]
    noise: [[9, 1]]
    rise: [[0, 2], [20, 8]]
    features:
      Hill: {mound: [[-15, 5, 0]], radius: 8}
      Yard: {site: [8, 2, 0], size: 10}
      Road: {way: [[0, 2, -20], [0, 2, 20]], width: 6, profile: [[3, 0], [4, 0.5]], material: Road}
Thing: )" + part);
}

TEST(Land, TerrainIsWholeAndLevelOnOpenGround) {
    const Shape ground = OnLand("{terrain: $land, margin: 20}");
    float road = 0;
    for (const Facet& facet : ground) {
        EXPECT_GT(facet.Normal().y, 0);
        // The upward part of the cross product, halved, is the triangle's area as seen from above,
        // whatever its slope.
        if (facet.material == "Road") road += facet.Cross().y / 2;
    }
    // The two round ends make one circle of radius 3, or about 28.
    EXPECT_NEAR(road, 6 * 40 + 28, 15);  // with its round ends

    const Blockers surface(ground);
    Random random(1);
    for (int i = 0; i < 2000; ++i) {
        const Vec3 place = Stray(random, {15, 0, 25});
        ASSERT_TRUE(surface.Block(place + Vec3(0, 50, 0), -axis::up, 100));
        // Stays a little inside the edges of road and yard, where the ground must be level.
        const bool open = (std::abs(place.x) < 2.5F && std::abs(place.z) < 20) ||
                          (place.x > 0 && place.x < 11 && std::abs(place.z) < 3);
        if (!open) continue;
        // From 2.03 down by 0.06 the ray covers 1.97 to 2.03, so the ground may be 3 cm off its
        // height of 2.
        ASSERT_TRUE(surface.Block(place + Vec3(0, 2.03F, 0), -axis::up, 0.06F)) << place.x << ", " << place.z;
    }
}

TEST(Land, BarrierLeavesNoWayOutAndIsNotSeen) {
    const Shape barrier = OnLand("{barrier: $land, distance: 4, height: 20, collider: only}");
    EXPECT_TRUE(Visible(barrier).empty());
    const Blockers wall(Collided(barrier));
    for (int degrees = 0; degrees < 360; ++degrees) {
        const Vec3 direction = FromEuler({0, degrees, 0}) * axis::forward;
        // Half the road's width and the distance make 3 + 4 = 7 to the side, and 20 + 3 + 4 = 27
        // to the ends. Hence a hit within 28 but none within 6.5.
        EXPECT_TRUE(wall.Block({0.1F, 12, 0.2F}, direction, 28)) << degrees;
        EXPECT_FALSE(wall.Block({0.1F, 12, 0.2F}, direction, 6.5F)) << degrees;
    }
}

TEST(Land, ScatteredThingsKeepTheirDistance) {
    const Shape woods =
        OnLand("{scatter: {box: 0.01}, over: $land, distance: [2, 10], spacing: 2, avoid: [[8, 15, 4]]}");
    // A box has 12 facets, so this asks for more than 100 boxes.
    EXPECT_GT(woods.size(), 12U * 100);
    for (const Facet& facet : woods) {
        const Vec3 place = facet.Center();
        // The nearest box stands 3 + 2 = 5 from the road's middle, less a little for its own size.
        EXPECT_TRUE(std::abs(place.x) > 4.9F || std::abs(place.z) > 20);
        EXPECT_GT(place.x, -13.1F);
        EXPECT_GT(std::hypot(place.x - 8, place.z - 15), 3.9F);
    }
}

TEST(Land, RowsJoinTheirStopsAndLeaveOpenGroundFree) {
    const Shape rails = OnLand(
        "{row: {box: [[0, 0, 0], [0.01, 1, $span]], repeat: $more}, over: $land, line: Road, offset: 4, "
        "spacing: 4}");
    // Ten spans of 4 would fill the road's 40. The four between z = -8 and 8 would touch the yard,
    // which leaves six.
    EXPECT_EQ(rails.size(), 12U * 6);
    EXPECT_NEAR(Measure(rails).min.x, 4, 0.001F);
    EXPECT_NEAR(Measure(rails).Size().z, 40, 0.001F);
    for (const Facet& facet : rails) EXPECT_GT(std::abs(facet.Center().z), 7.9F);
}

}  // namespace
}  // namespace bake::models
