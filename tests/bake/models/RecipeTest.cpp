/*
 * Builds models from short YAML recipes and compares them with figures that can be worked out by
 * hand: volumes, areas, bounds, colours and texture coordinates. Built gives the raw shape;
 * Visible, Collided and Planned pick out a part of it, and Finish turns a shape into meshes, one
 * for each material. Volume is signed, positive for a solid that faces outwards and negative for a
 * room that faces inwards. The last test covers recipes that must fail, and where.
 */
#include <gmock/gmock.h>

#include "Built.h"
#include "bake/models/Finish.h"

namespace bake::models {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;

/// Every edge is run once each way.
bool IsClosed(const Shape& shape) {
    // A run from A to B adds one to A-B and takes one from B-A. The neighbouring triangle runs the
    // same edge backwards and cancels both; a gap or a flipped triangle leaves something other
    // than zero.
    std::map<std::pair<Joint, Joint>, int> balance;
    for (const Facet& facet : shape) {
        for (std::size_t i = 0; i < 3; ++i) {
            const Joint from = JointAt(facet.corners[i].position);
            const Joint to = JointAt(facet.corners[(i + 1) % 3].position);
            ++balance[{from, to}];
            --balance[{to, from}];
        }
    }
    return std::ranges::all_of(balance, [](const auto& edge) { return edge.second == 0; });
}

TEST(Recipe, SolidsAreClosedAndEncloseTheirVolume) {
    // The volumes come from plain geometry. The mirrored box is 4 copies of 8, or 32, and stays
    // positive although its scale is negative. The tube is 0.2 * 0.1 along a path of 6, or 0.12.
    // The first wall is 4 * 3 less openings of 2 and 1, times a thickness of 0.2, or 1.8.
    const std::pair<std::string, float> cases[]{
        {"box: [[0, 0, 0], [1, 2, -3]]", 6},
        {"{box: 2, bevel: 0.1}", 7.885F},
        {"{box: 2, taper: 0}", 8 / 3.0F},
        {"{box: 2, scale: [-1, 1, 1], at: [3, 0, 0], mirror: [x, z]}", 32},
        {"{box: [0.2, 4, 0.2], divide: 0.2, bend: 90, rough: 0.001}", 0.16F},
        {"{cylinder: [1, 2], sides: 60, axis: x}", 6.283F},
        {"{cone: [1, 3], sides: 60, axis: z}", 3.142F},
        {"{sphere: [1, 2, 3], sides: 60}", 25.13F},
        {"{torus: [2, 0.5], sides: 60, rings: 60}", 9.87F},
        {"{lathe: [[0, 2], [1, 2], [1, 0]], sides: 60}", 6.283F},
        {"{loft: [[0, 1, 2], [1, 1, 2, 5, 0], [3, 1, 2]], outline: {rect: 7}}", 6},
        {"{tube: [[0, 0, 0], [0, 2, 0], [2, 2, 0], [2, 2, 2]], outline: {rect: [0.2, 0.1]}}", 0.12F},
        {"{extrude: [[0, 0], [0, 3], [1, 3], [1, 1], [2, 1], [2, 3], [3, 3], [3, 0]], depth: 2, axis: x}",
         14},
        {"{extrude: {rect: 6}, holes: [{rect: 1}, {rect: 1, at: [2, 0]}, {rect: 1, at: [2, 2]}], depth: 1}",
         33},
        {"{extrude: {rect: 4}, holes: [{rect: 2}], depth: 1, bevel: 0.1, axis: y}", 11.76F},
        {"{wall: [[0, 0], [4, 0]], height: 3, openings: [{at: 1, size: [1, 2]}, {at: 3, size: [1, 1], sill: "
         "1}]}",
         1.8F},
        {"{wall: [[0, 0], [0, 4], [4, 4], [4, 0]], closed: true, height: 3}", 9.6F},
    };
    for (const auto& [yaml, volume] : cases) {
        const Shape shape = Built(yaml);
        EXPECT_TRUE(IsClosed(shape)) << yaml;
        // One percent leaves room for round solids, whose 60 flat sides enclose slightly less than
        // the true curve.
        EXPECT_NEAR(Volume(shape), volume, volume * 0.01F) << yaml;
    }
}

TEST(Recipe, RoomsFaceInwardsAndAreJoinedByTheirDoorways) {
    const auto plan = [](std::string_view doorways) {
        return Built(
            fmt::format("{{rooms: {{A: {{area: [0, 0, 4.4, 4.4], height: 3, look: bare}}, B: {{area: [4.4, "
                        "0, 6.8, 4.4], height: 3, "
                        "look: bare}}}}, doorways: {}, looks: {{bare: {{floor: {{}}, ceiling: {{}}, walls: "
                        "[{{upTo: 1}}, {{}}]}}}}}}",
                        doorways));
    };
    // Walls stand 0.2 inside each area's edge, so A is 4 * 4 * 3 = 48 and B is 2 * 4 * 3 = 24
    // inside. The sum is negative because the faces look inwards.
    EXPECT_NEAR(Volume(Visible(plan("[]"))), -72, 0.01F);
    // The doorways pass through 0.4 of wall, 0.2 from either room: 1 * 2 * 0.4 + 1 * 0.5 * 0.4
    // adds 1 to the space inside.
    EXPECT_NEAR(Volume(Visible(plan("[[4.4, 3, 1, 2], [4.4, 1, 1, 0.5, 1.5]]"))), -73, 0.01F);
    EXPECT_THROW(plan("[[0, 2]]"), ContentError) << "it leads nowhere";
    EXPECT_THROW(plan("[[4.4, 1]]"), ContentError) << "it runs round a corner";

    // The plan marks out each room's whole area and each doorway's opening, in the middle of its wall.
    const Model planned = Finish(Planned(plan("[[4.4, 3, 1, 2]]")));
    // Two triangles for each of the two rooms and two for the doorway.
    ASSERT_EQ(planned.TriangleCount(), 6U);
    EXPECT_TRUE(Collided(Planned(plan("[[4.4, 3, 1, 2]]"))).empty());
    EXPECT_LT(glm::distance(planned.bounds.min, Vec3(0, 0, 0)), 0.001F);
    EXPECT_LT(glm::distance(planned.bounds.max, Vec3(6.8F, 3, 4.4F)), 0.001F) << "at the top of the walls";
    const Mesh& mesh = planned.meshes.at(0);
    Bounds lintel;
    // The rooms' rectangles lie at the top of the walls, so the vertices at height 2 belong to the
    // doorway's upper edge.
    for (const Vertex& vertex : mesh.vertices) {
        if (std::abs(vertex.position.y - 2) < 0.001F) lintel.Include(vertex.position);
    }
    EXPECT_LT(glm::distance(lintel.min, Vec3(4.4F, 2, 2.5F)), 0.001F);
    EXPECT_LT(glm::distance(lintel.max, Vec3(4.4F, 2, 3.5F)), 0.001F);
}

TEST(Recipe, APlanGoesWithAnyWallTakenFromItsRooms) {
    const auto planned = [](std::string_view modifier) {
        return Planned(
                   Built(fmt::format(
                       "{{rooms: {{A: {{area: [0, 0, 4, 4], look: bare}}}}, doorways: [], {}, looks: {{bare: "
                       "{{floor: {{}}, ceiling: {{}}, walls: {{}}}}}}}}",
                       modifier)))
            .size();
    };
    // The box lies outside the room, so its area keeps both triangles.
    EXPECT_EQ(planned("without: [[5, 0, 5], [6, 1, 6]]"), 2U) << "nothing taken";
    // The north wall's face is at z = 4 - 0.2 = 3.8, inside this box. One damaged wall is enough
    // to drop the room's plan.
    EXPECT_EQ(planned("without: [[1, 0.5, 3.7], [3, 2, 3.9]]"), 0U) << "a hole in the north wall";
    // The floor is what faces up in a room seen from inside.
    EXPECT_EQ(planned("omit: up"), 0U) << "no floor";
}

TEST(Recipe, ADoorwayOntoAnAreaWithoutWallsIsABareHoleThatThePlanFollows) {
    const auto built = [](std::string_view doorways) {
        return Built(fmt::format(
            "{{rooms: {{A: {{area: [0, 0, 4, 4], height: 3, look: bare}}, Out: {{area: [4, -2, 12, 6], "
            "walls: "
            "false}}}}, doorways: {}, looks: {{bare: {{floor: {{}}, ceiling: {{}}, walls: {{}}}}}}}}",
            doorways));
    };
    const Shape shut = Visible(built("[]"));
    const Shape open = Visible(built("[[4, 2, 3.6, 3]]"));
    // The area has no walls, and what is built round it frames the hole: nothing reaches past the room's
    // face.
    EXPECT_LT(Measure(open).max.x, 3.8F + 0.001F);
    // The area of 4 loses 0.2 on either side, which leaves 3.6 by 3.6 inside.
    EXPECT_NEAR(Volume(shut), -3.6F * 3.6F * 3, 0.01F);
    EXPECT_LT(open.size(), shut.size()) << "the east wall is gone";
    EXPECT_THROW(built("[[0, 2]]"), ContentError) << "out of a walled room";

    const Model planned = Finish(Planned(built("[[4, 2, 3.6, 3]]")));
    EXPECT_EQ(planned.TriangleCount(), 6U) << "two areas and a doorway";
    EXPECT_LT(glm::distance(planned.bounds.max, Vec3(12, 3.2F, 6)), 0.001F);
    // The open area has no wall at x = 12, so unlike the walled room it may have a doorway that
    // leads to nothing.
    EXPECT_EQ(Finish(Planned(built("[[12, 2]]"))).TriangleCount(), 6U) << "a way out of the area";
}

TEST(Recipe, FacesRoundHolesDoNotOverlap) {
    float area = 0;
    for (const Facet& facet :
         Built("{extrude: {rect: [10, 4]}, depth: 1, holes: [{rect: 1, at: [-3, 0]}, {rect: 1},"
               " {rect: 1, at: [3, 0]}, {rect: [8, 0.5], at: [0, 1]}]}")) {
        // Side faces have no z in their cross product, so this adds up the front and back alone.
        // Triangles that overlap or cover a hole would make the sum too large.
        area += std::abs(facet.Cross().z) / 2;
    }
    // The plate is 10 * 4 = 40, less three holes of 1 and a slot of 8 * 0.5 = 4, counted on both
    // sides.
    EXPECT_NEAR(area, 2 * (40 - 3 - 4), 0.001);
}

TEST(Recipe, UseTakesNewValuesAndGroupsOnlyFillGaps) {
    // The height of 4 must also reach half, making it 2, or the posts would not stand on the
    // ground. The posts name their own colour and material and keep them; the box on top names
    // neither and takes blue and Iron from Gate.
    const Model model = Finish(Built(R"(
let: {paint: "#ff0000"}
pieces:
  Post:
    let: {height: 1, half: $height / 2}
    parts:
      - {box: [1, $height, 1], at: [0, $half, -(1 + $i) * 2], repeat: 2, color: $paint, material: Wood}
      - {box: 1, on: [0, $height, 0]}
Gate: {use: Post, with: {height: 4, paint: "#00ff00"}, color: "#0000ff", material: Iron, turn: 90}
)"));
    ASSERT_EQ(model.meshes.size(), 2U);
    EXPECT_EQ(model.meshes[0].material, "Iron");
    EXPECT_EQ(model.meshes[0].vertices[0].color, Color(0, 0, 1, 1));
    EXPECT_EQ(model.meshes[1].vertices[0].color, Color(0, 1, 0, 1));
    // The posts stand at z = -2 and -4, and the turn of 90 brings them to x = -2 and -4. With half
    // a box added, the far side is at -4.5.
    EXPECT_LT(glm::distance(model.bounds.min, Vec3(-4.5F, 0, -0.5F)), 0.001F);
    EXPECT_LT(glm::distance(model.bounds.max, Vec3(0.5F, 5, 0.5F)), 0.001F);
}

TEST(Recipe, PicturesReadRightlyFromTheFront) {
    const std::pair<std::string, Vec3> topLeftCorners[]{
        {"back", {-1, 1, 0}}, {"forward", {1, 1, 0}}, {"right", {0, 1, -1}}, {"up", {-1, 0, 1}}};
    for (const auto& [facing, topLeft] : topLeftCorners) {
        const Mesh mesh = Finish(Built("{quad: 2, facing: " + facing + "}")).meshes.at(0);
        // The vertex whose texture coordinates are nearest to zero shows the top left of the
        // picture.
        const Vertex first =
            std::ranges::min(mesh.vertices, {}, [](const Vertex& v) { return glm::length(v.uv); });
        EXPECT_LT(glm::distance(first.position, topLeft), 0.001F) << facing;
    }
}

TEST(Recipe, SnowAndOcclusionKnowWhatIsSheltered) {
    const Model model = Finish(Built(R"(
snow: {depth: 0.1, material: Snow}
occlusion: 1
parts: [{box: [4, 0.2, 4], at: [0, 0.6, 0]}, {box: [1, 0.2, 1]}]
)"));
    // The small box has its top at 0.1, under the slab. Snow lying there would pull the minimum
    // below 0.7, the top of the slab.
    const Bounds snow = model.meshes.at(1).Measure();
    EXPECT_NEAR(snow.min.y, 0.7F, 0.001F);
    EXPECT_NEAR(snow.max.y, 0.8F, 0.001F);
    for (const Vertex& vertex : model.meshes[0].vertices) {
        // Skips the slab and leaves the vertices of the small box.
        if (vertex.position.y > 0.2F) continue;
        // Either the vertex does not face up or it is darkened by the slab above. The next line
        // asks the opposite of the underside, which nothing shades.
        EXPECT_TRUE(vertex.normal.y < 0.9F || vertex.color.r < 0.6F);
        EXPECT_TRUE(vertex.normal.y > -0.9F || vertex.color.r == 1);
    }
}

TEST(Recipe, RepeatsOverATableAndKeepsChosenFacesInTheirCell) {
    // The table's keys choose the piece and its values the place. Gone is cut away entirely, so
    // the two triangles left are the forward face of Front, at z = 2 + 0.5.
    const Shape shape = Built(R"(
pieces:
  Front: {box: 1, keep: forward, uv: front, cell: [6, 4]}
  Gone: {box: 1, without: [[-1, -1, -1], [1, 1, 1]]}
Thing: {repeat: {each: {Gone: 5, Front: 2}}, use: $key, at: [0, 0, $value]}
)");
    ASSERT_EQ(shape.size(), 2U);
    for (const Corner& corner : shape.front().corners) {
        EXPECT_FLOAT_EQ(corner.position.z, 2.5F);
        // Cell 6 of a grid 4 wide is column 2 in row 1, so u runs from 0.5 to 0.75 and v from 0.25
        // to 0.5. The greater x has the smaller u because the picture's left is at positive x when
        // seen from in front of this face.
        EXPECT_NEAR(corner.uv.x, corner.position.x > 0 ? 0.5F : 0.75F, 0.005F);
        EXPECT_NEAR(corner.uv.y, corner.position.y > 0 ? 0.25F : 0.5F, 0.005F);
    }
}

TEST(Recipe, MistakesNameTheirLine) {
    const std::pair<std::string, std::string> cases[]{
        {"{box: 1, bevil: 0.1}", "bevel"},
        {"{spehre: 1}", "sphere"},
        {"{box: [1, 0, 1]}", "quad"},
        {"{cylinder: 1}", "[radius, length]"},
        {"{cone: [1, 1], sides: 2}", "3 to"},
        {"{box: $wide}", "wide"},
        {"{box: $one / 0}", "zero"},
        {"{use: Nothing}", "Nothing"},
        {"{use: Thing}", "uses itself"},
        {"{use: Thing, with: {two: 2}}", "two"},
        {"{extrude: {rect: 1}, holes: [{rect: 1, at: [5, 0]}], depth: 1}", "outside"},
        {"{extrude: [[0, 0], [3, 3], [3, 0], [0, 1]], depth: 1}", "crosses"},
        {"{wall: [[0, 0], [2, 0]], height: 3, openings: [{at: 1.9}]}", "runs off"},
    };
    for (const auto& [part, cause] : cases) {
        const std::string yaml = "let: {one: 1}\nThing:\n  - " + part;
        EXPECT_THAT([&] { Built(yaml); }, testing::ThrowsMessage<ContentError>(
                                              AllOf(StartsWith("Test.yaml:3: "), HasSubstr(cause))))
            << part;
    }
}

}  // namespace
}  // namespace bake::models
