#include "engine/renderer/Plan.h"

#include <gtest/gtest.h>

#include "engine/geometry/Model.h"

namespace engine {
namespace {

void AddQuad(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec3 d) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec3 corner : {a, b, c, d}) mesh.vertices.push_back({.position = corner});
    for (const std::uint32_t i : {0U, 1U, 2U, 0U, 2U, 3U}) mesh.indices.push_back(first + i);
}

/// Rooms by [west, south, east, north], with walls 3 high; doorways by their ends on the map, 2 high.
Model PlanOf(std::initializer_list<glm::vec4> rooms, std::initializer_list<glm::vec4> doorways) {
    Mesh mesh;
    for (const glm::vec4 area : rooms)
        AddQuad(mesh, {area.x, 3, area.y}, {area.x, 3, area.w}, {area.z, 3, area.w}, {area.z, 3, area.y});
    for (const glm::vec4 ends : doorways)
        AddQuad(mesh, {ends.x, 0, ends.y}, {ends.x, 2, ends.y}, {ends.z, 2, ends.w}, {ends.z, 0, ends.w});
    return {.meshes = {mesh}};
}

Bounds Around(Vec3 middle, float half = 0.1F) { return {middle - half, middle + half}; }

/// A row of three rooms, each 4 m square, joined by doorways a metre wide in the middle of their walls, and a
/// fourth room north of the first, which no doorway reaches.
Plan Row(const Pose& pose = {}) {
    Plan plan;
    plan.Add(PlanOf({{0, 0, 4, 4}, {4, 0, 8, 4}, {8, 0, 12, 4}, {0, 4, 4, 8}},
                    {{4, 1.5F, 4, 2.5F}, {8, 1.5F, 8, 2.5F}}),
             pose);
    return plan;
}

TEST(Plan, WallsHideWhatIsOutOfLineWithTheDoorways) {
    const Sight sight = Row().From({1, 1.6F, 2}, 30);
    EXPECT_TRUE(sight.Sees(Around({3, 1, 3.8F}))) << "in the eye's room";
    EXPECT_TRUE(sight.Sees(Around({6, 1, 2}))) << "straight through the first doorway";
    EXPECT_TRUE(sight.Sees(Around({10, 1, 2}))) << "straight through both";
    // From (1, 2) the first doorway shows the next room between z = 2 -+ 0.5 * (x - 1) / 3.
    EXPECT_FALSE(sight.Sees(Around({7.5F, 1, 3.7F}))) << "in the next room's corner";
    EXPECT_TRUE(sight.Sees(Around({7.5F, 1, 3.2F}, 0.3F))) << "half in the wedge";
    EXPECT_FALSE(sight.Sees(Around({10, 1, 3.5F}))) << "beyond the second doorway, off to the side";
    EXPECT_FALSE(sight.Sees(Around({2, 1, 6}))) << "in a room behind a wall";
    EXPECT_FALSE(sight.Sees(Around({-2, 1, 2}))) << "outside every room";
    EXPECT_TRUE(sight.Sees({{-5, 0, -5}, {20, 3, 20}})) << "round it all";
}

TEST(Plan, TheFogEndsWhatTheDoorwaysShow) {
    EXPECT_TRUE(Row().From({1, 1.6F, 2}, 7.5F).Sees(Around({6, 1, 2})));
    EXPECT_FALSE(Row().From({1, 1.6F, 2}, 6.5F).Sees(Around({10, 1, 2})))
        << "the second doorway is in the fog";
}

TEST(Plan, AnEyeInADoorwayOrAWallSeesBothRoomsWhole) {
    for (const Vec3 eye : {Vec3(4, 1.6F, 2), Vec3(3.7F, 1.6F, 3.5F)}) {
        const Sight sight = Row().From(eye, 30);
        EXPECT_TRUE(sight.Sees(Around({7.5F, 1, 3.7F}))) << eye.x << ", " << eye.z;
        EXPECT_TRUE(sight.Sees(Around({7.5F, 1, 0.3F}))) << eye.x << ", " << eye.z;
    }
}

TEST(Plan, AnEyeOutsideOrAPlanItCannotFollowSeesEverything) {
    EXPECT_TRUE(Row().From({-3, 1.6F, 2}, 30).Sees(Around({2, 1, 6})));
    EXPECT_TRUE(Plan().From({1, 1.6F, 2}, 30).Sees(Around({2, 1, 6})));
    const Pose aslant{.rotation = glm::angleAxis(glm::radians(30.0F), Vec3(0, 1, 0))};
    EXPECT_TRUE(Row(aslant).From(aslant.Apply({1, 1.6F, 2}), 30).Sees(Around(aslant.Apply({2, 1, 6}))));

    Plan open;
    open.Add(PlanOf({{0, 0, 4, 4}}, {{4, 1.5F, 4, 2.5F}}), {});
    EXPECT_TRUE(open.From({1, 1.6F, 2}, 30).Sees(Around({6, 1, 2}))) << "a doorway into no room";
}

/// A hut, 4 m square, with a door a metre wide in the middle of its south wall and a window in its north
/// wall; and a second, `apart` metres south of it, if that is not 0.
Plan Hut(float apart = 0) {
    Plan plan;
    const Model hut = PlanOf({{0, 0, 4, 4}}, {{1.5F, 0, 2.5F, 0}, {1.5F, 4, 2.5F, 4}});
    plan.Add(hut, {});
    if (apart != 0) plan.Add(hut, {.position = {0, 0, -apart}});
    return plan;
}

TEST(Plan, FromOutsideOnlyTheDoorwaysShowTheInside) {
    const Sight sight = Hut().From({2, 1.6F, -4}, 30);
    EXPECT_TRUE(sight.Sees(Around({2, 1, 2}))) << "in line with the door";
    // From (2, -4) the door shows the hut between x = 2 -+ 0.5 * (z + 4) / 4.
    EXPECT_FALSE(sight.Sees(Around({0.4F, 1, 3.6F}))) << "in a corner, out of line with the door and window";
    EXPECT_TRUE(sight.Sees(Around({-3, 1, 2}))) << "outside";
    EXPECT_TRUE(sight.Sees(Around({0.4F, 1, 9}))) << "outside, behind the hut";
    EXPECT_TRUE(sight.Sees({{-0.2F, 0, -0.2F}, {4.2F, 3, 4.2F}})) << "the walls' outer faces";
    EXPECT_FALSE(Hut().From({2, 1.6F, -4}, 3.5F).Sees(Around({2, 1, 2}))) << "the door is in the fog";
    EXPECT_TRUE(sight.Sees({{0.3F, 2, 3.5F}, {0.5F, 4, 3.7F}})) << "a chimney over the walls";
    EXPECT_TRUE(Hut().From({2, 3.5F, -4}, 30).Sees(Around({0.4F, 1, 3.6F}))) << "an eye over the walls";

    const Sight aside = Hut().From({-4, 1.6F, 2}, 30);
    EXPECT_FALSE(aside.Sees(Around({2, 1, 2}))) << "no doorway faces the eye";
    EXPECT_TRUE(aside.Sees(Around({8, 1, 2}))) << "outside, beyond the hut";
    EXPECT_TRUE(aside.Sees({{1, 1, -0.3F}, {3, 2, -0.3F}})) << "a sign on the wall, outside";
    EXPECT_FALSE(aside.Sees({{1, 1, 3.5F}, {3, 2, 3.5F}})) << "a picture on a wall, inside";
}

TEST(Plan, FromOutsideADoorwayShowsTheRoomsBeyondItsRoom) {
    // The row, with a door in the west wall.
    Plan plan;
    plan.Add(PlanOf({{0, 0, 4, 4}, {4, 0, 8, 4}, {8, 0, 12, 4}, {0, 4, 4, 8}},
                    {{4, 1.5F, 4, 2.5F}, {8, 1.5F, 8, 2.5F}, {0, 1.5F, 0, 2.5F}}),
             {});
    const Sight sight = plan.From({-4, 1.6F, 2}, 30);
    EXPECT_TRUE(sight.Sees(Around({10, 1, 2}))) << "straight through three doorways";
    EXPECT_FALSE(sight.Sees(Around({7.5F, 1, 3.7F}))) << "in the second room's corner";
    EXPECT_FALSE(sight.Sees({{3.5F, 0, 3.5F}, {4.5F, 3, 3.9F}})) << "across two rooms, out of line";
    EXPECT_FALSE(sight.Sees(Around({2, 1, 6}))) << "in the room that no doorway reaches, which is inside too";
}

TEST(Plan, FromInsideADoorwayToTheOutsideShowsTheOutsideAndOtherBuildingsThroughTheirDoorways) {
    // The second hut's window, at z = -6, faces the first hut's door.
    const Sight sight = Hut(10).From({2, 1.6F, 2}, 30);
    EXPECT_TRUE(sight.Sees(Around({20, 1, 20}))) << "outside";
    EXPECT_TRUE(sight.Sees(Around({0.4F, 1, 3.6F}))) << "in the eye's hut";
    // From (2, 2) the window shows the second hut between x = 2 -+ 0.5 * (2 - z) / 8.
    EXPECT_TRUE(sight.Sees(Around({2, 1, -8}))) << "in the second hut, in line with its window";
    EXPECT_FALSE(sight.Sees(Around({0.4F, 1, -9.6F}))) << "in the second hut's corner";
    EXPECT_FALSE(Hut(10).From({2, 1.6F, 2}, 7).Sees(Around({2, 1, -8}))) << "its window is in the fog";
    EXPECT_TRUE(Hut(10).From({2, 3.5F, 2}, 30).Sees(Around({0.4F, 1, -9.6F}))) << "an eye over the walls";
    EXPECT_FALSE(Row().From({1, 1.6F, 2}, 30).Sees(Around({20, 1, 20}))) << "a plan with no way out";
}

TEST(Plan, ItIsFollowedWhereverItIsPut) {
    const Pose turned{.position = {100, 0, 50},
                      .rotation = glm::angleAxis(glm::radians(90.0F), Vec3(0, 1, 0))};
    const Sight sight = Row(turned).From(turned.Apply({1, 1.6F, 2}), 30);
    EXPECT_TRUE(sight.Sees(Around(turned.Apply({10, 1, 2}))));
    EXPECT_FALSE(sight.Sees(Around(turned.Apply({7.5F, 1, 3.7F}))));
    EXPECT_FALSE(sight.Sees(Around(turned.Apply({2, 1, 6}))));
}

}  // namespace
}  // namespace engine
