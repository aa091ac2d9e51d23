/*
 * Builds a wall of even thickness along a line of points, with rectangular openings cut through
 * it. Each side becomes a grid whose lines follow the edges of its openings, so a cell is either
 * solid or empty as a whole and neighbouring cells share full edges. Solid cells add their two
 * faces, and end faces only where nothing solid adjoins. The faces on the right are collected
 * apart from the rest, so that they can be painted before everything is joined.
 */
#include <algorithm>

#include "bake/models/Curves.h"
#include "bake/models/Paint.h"
#include "bake/models/Solids.h"

namespace bake::models {
namespace {

struct Opening {
    static void Describe(Type<Opening>& type) { type.FIELD(side).FIELD(at).FIELD(size).FIELD(sill); }

    int side = 0;
    std::optional<float> at;  ///< Of its middle, from the start of its side; halfway if none.
    Vec2 size{1.1F, 2.1F};
    float sill = 0;
};

/// One straight stretch of wall, cut into a grid along the edges of its openings.
struct Stretch {
    // Columns are distances along the side and rows are heights. The first and last columns use
    // the mitred ends instead, so that the faces of adjoining sides meet at the corner.
    Vec3 PointAt(std::size_t column, std::size_t row, bool onLeft) const {
        Vec2 point = start + along * columns[column] + Vec2(-along.y, along.x) * (onLeft ? half : -half);
        if (column == 0) point = (onLeft ? left : right).front();
        if (column + 1 == columns.size()) point = (onLeft ? left : right).back();
        return {point.x, rows[row], point.y};
    }

    /// Indices before the first wrap round to beyond the last.
    bool IsSolid(std::size_t column, std::size_t row) const {
        // There is one cell fewer than there are cuts each way. An index of 0 minus 1 wraps to the
        // largest value and lands here as well, so callers can ask for any neighbour.
        if (column >= columns.size() - 1 || row >= rows.size() - 1) return false;
        // The cuts follow the openings, so the middle speaks for the whole cell.
        const Vec2 middle = Vec2(columns[column] + columns[column + 1], rows[row] + rows[row + 1]) / 2.0F;
        return std::ranges::none_of(holes, [&](Vec4 hole) {
            return middle.x > hole.x && middle.y > hole.y && middle.x < hole.z && middle.y < hole.w;
        });
    }

    Vec2 start;
    Vec2 along;
    float half;
    std::array<Vec2, 2> left;  ///< The mitred ends of each face.
    std::array<Vec2, 2> right;
    bool cappedStart;
    bool cappedEnd;
    std::vector<Vec4> holes;  ///< Lower left and upper right.
    std::vector<float> columns;
    std::vector<float> rows;
};

void SortCuts(std::vector<float>& cuts) {
    std::ranges::sort(cuts);
    // Keeps the first of cuts less than a millimetre apart, which avoids sliver cells. The
    // difference is only meaningful once the cuts are sorted.
    cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < 0.001F; }),
               cuts.end());
}

void CutOpenings(Stretch& stretch, float length, float height, std::span<const Node> openings,
                 std::size_t side) {
    stretch.columns = {0, length};
    stretch.rows = {0, height};
    for (const Node& node : openings) {
        const auto opening = ReadAs<Opening>(node);
        if (opening.side != static_cast<int>(side)) continue;
        const float middle = opening.at.value_or(length / 2);
        const Vec4 hole(middle - opening.size.x / 2, std::max(opening.sill, 0.0F),
                        middle + opening.size.x / 2, std::min(opening.sill + opening.size.y, height));
        // An opening may not run off sideways, whereas its top and bottom are simply trimmed to
        // the wall.
        if (hole.x < 0 || hole.z > length)
            node.Fail("this opening runs off its side, which is {} long", length);
        // Nothing is left of an opening that lies wholly above or below the wall.
        if (hole.y >= hole.w) continue;
        stretch.holes.push_back(hole);
        stretch.columns.insert(stretch.columns.end(), {hole.x, hole.z});
        stretch.rows.insert(stretch.rows.end(), {hole.y, hole.w});
    }
    SortCuts(stretch.columns);
    SortCuts(stretch.rows);
}

void AddCell(Shape& shape, Shape& lining, const Stretch& stretch, std::size_t column, std::size_t row) {
    const auto face = [&](bool onLeft) {
        // Corners run from the lower one at the start, up, along and down again.
        return std::array{stretch.PointAt(column, row, onLeft), stretch.PointAt(column, row + 1, onLeft),
                          stretch.PointAt(column + 1, row + 1, onLeft),
                          stretch.PointAt(column + 1, row, onLeft)};
    };
    const auto left = face(true);
    const auto right = face(false);
    AddQuad(lining, right[0], right[1], right[2], right[3]);
    // Wound the opposite way to the right face, so that the two look away from each other.
    AddQuad(shape, left[0], left[3], left[2], left[1]);
    // In the order of the edges between the corners of `face`: start, top, end, bottom. Entry i
    // has to match the edge from corner i to i + 1, as the loop below pairs them up. At the ends
    // of a side the caps decide, because the next side may carry on there.
    const std::array bare{
        column == 0 ? stretch.cappedStart : !stretch.IsSolid(column - 1, row),
        !stretch.IsSolid(column, row + 1),
        column + 2 == stretch.columns.size() ? stretch.cappedEnd : !stretch.IsSolid(column + 1, row),
        !stretch.IsSolid(column, row - 1)};
    for (std::size_t i = 0; i < bare.size(); ++i) {
        if (bare[i]) AddQuad(shape, right[i], left[i], left[(i + 1) % 4], right[(i + 1) % 4]);
    }
}

}  // namespace

Shape Wall(const Node& part) {
    Outline plan;
    for (const Node& point : ReadList(part.At("wall"), 2)) plan.push_back(ReadAs<Vec2>(point));
    const bool closed = ValueOr(part, "closed", false);
    const float height = ReadPositive(part.At("height"));
    const float half = PositiveOr(part, "thickness", 0.2F) / 2;
    // Three points make two sides, or three if the wall is closed.
    const std::size_t sides = closed ? plan.size() : plan.size() - 1;
    const std::span<const Node> openings =
        part.Find("openings") ? OneOrMany(part.At("openings")) : std::span<const Node>();
    for (const Node& node : openings) {
        // A negative side turns into a huge number in the cast and is refused too. `CutOpenings`
        // skips openings of other sides, so a wrong number would otherwise go unnoticed.
        if (static_cast<std::size_t>(ReadAs<Opening>(node).side) >= sides)
            node.Fail("this wall has sides 0 to {}", sides - 1);
    }

    const Outline left = Offset(plan, half, closed);
    const Outline right = Offset(plan, -half, closed);
    Shape shape;
    Shape lining;
    for (std::size_t side = 0; side < sides; ++side) {
        const std::size_t next = (side + 1) % plan.size();
        Stretch stretch{.start = plan[side],
                        .along = Direction(plan[next] - plan[side]),
                        .half = half,
                        .left = {left[side], left[next]},
                        .right = {right[side], right[next]},
                        .cappedStart = !closed && side == 0,
                        .cappedEnd = !closed && side + 1 == sides};
        CutOpenings(stretch, glm::distance(plan[side], plan[next]), height, openings, side);
        // Runs over cuts, not cells; `IsSolid` turns down the last column and row.
        for (std::size_t column = 0; column < stretch.columns.size(); ++column) {
            for (std::size_t row = 0; row < stretch.rows.size(); ++row) {
                if (stretch.IsSolid(column, row)) AddCell(shape, lining, stretch, column, row);
            }
        }
    }
    // Has to come before the append, after which the lining is no longer separate.
    if (const Node* style = part.Find("lining")) {
        RequireKeys(*style, {"color", "material", "tile"});
        Coat(lining, *style);
    }
    Append(shape, lining);
    return shape;
}

}  // namespace bake::models
